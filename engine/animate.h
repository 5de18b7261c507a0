#pragma once
// The action that plays a frame animation on a sprite: frame i of a round shows from i x delay
// on; after the last round the sprite keeps the last frame, or gets back the frame it had when
// the action started if the animation says so. On a node that is no sprite it does nothing.
#include <memory>

#include "engine/action.h"
#include "engine/animation.h"
#include "engine/sprite.h"

namespace engine {

class Animate : public ActionInterval {
 public:
  static std::shared_ptr<Animate> create(AnimationPtr animation);
  explicit Animate(AnimationPtr animation);

  ActionPtr clone() const override;
  // The frames in the opposite order.
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void update(double t) override;
  const AnimationPtr& animation() const { return animation_; }

 private:
  AnimationPtr animation_;
  Sprite* sprite_ = nullptr;
  SpriteFramePtr original_;
  int shown_ = -1;
};

}  // namespace engine
