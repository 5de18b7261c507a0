/*
 * Turns a timed action's progress into a frame index and gives that frame to the target sprite.
 * Starting captures the sprite and its current frame, updates swap frames only when the index
 * changes, and stopping drops the sprite pointer.
 */
#include "engine/animate.h"

#include <cmath>

namespace engine {
namespace {
// Frame boundaries fall on sums of frame steps; this much below one counts as reached.
constexpr double kFrameEpsilon = 1e-6;
}  // namespace

std::shared_ptr<Animate> Animate::create(AnimationPtr animation) { return std::make_shared<Animate>(std::move(animation)); }

// The base reads the duration before the pointer is moved from; null becomes an empty animation,
// so later methods need no null check.
Animate::Animate(AnimationPtr animation)
    : ActionInterval(animation ? animation->duration() : 0),
      animation_(animation ? std::move(animation) : std::make_shared<Animation>()) {}

ActionPtr Animate::clone() const { return create(std::make_shared<Animation>(*animation_)); }

ActionPtr Animate::reverse() const {
  std::vector<SpriteFramePtr> frames(animation_->frames().rbegin(), animation_->frames().rend());
  auto r = std::make_shared<Animation>(std::move(frames), animation_->delay_per_unit(), animation_->loops());
  r->set_restore_original_frame(animation_->restore_original_frame());
  return create(r);
}

void Animate::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  original_ = sprite_ ? sprite_->sprite_frame() : nullptr;
  shown_ = -1;
}

void Animate::stop() {
  // Also covers a stop before the last update, when update has not yet put the frame back.
  if (sprite_ && animation_->restore_original_frame()) sprite_->set_sprite_frame(original_);
  sprite_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(double t) {
  const auto& frames = animation_->frames();
  if (!sprite_ || frames.empty()) return;
  if (t >= 1 && animation_->restore_original_frame()) {
    sprite_->set_sprite_frame(original_);
    shown_ = -1;
    return;
  }
  const double n = static_cast<double>(frames.size());
  const double total = n * animation_->loops();
  // With 4 frames, 2 loops and t = 0.625, index is 5, so frame 1 shows.
  double index = std::floor(t * total + kFrameEpsilon);
  // At t = 1 index equals total and would wrap to frame 0.
  if (index >= total) index = total - 1;
  if (index < 0) index = 0;
  int frame = static_cast<int>(std::fmod(index, n));
  if (frame == shown_) return;
  shown_ = frame;
  sprite_->set_sprite_frame(frames[static_cast<size_t>(frame)]);
}

}  // namespace engine
