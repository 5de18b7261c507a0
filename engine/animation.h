#pragma once
// A frame animation: sprite frames shown one after another at a fixed delay, a number of times,
// and whether the sprite gets its original frame back at the end. The Animate action plays it on
// a sprite.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite_frame_cache.h"

namespace engine {

class Animation {
 public:
  Animation() = default;
  Animation(std::vector<SpriteFramePtr> frames, double delay_per_unit, int loops = 1);
  // Frames by name from the sprite-frame cache; a name the cache lacks is left out with one
  // debug line.
  static std::shared_ptr<Animation> from_frame_names(const std::vector<std::string>& names, double delay_per_unit,
                                                     int loops = 1);

  void add_sprite_frame(SpriteFramePtr frame) { frames_.push_back(std::move(frame)); }
  // Adds the cache's frame of that name; false (and one debug line) when it has none.
  bool add_sprite_frame_with_name(std::string_view name);

  const std::vector<SpriteFramePtr>& frames() const { return frames_; }
  double delay_per_unit() const { return delay_; }
  void set_delay_per_unit(double delay);
  // Rounds to play; 0 or less counts as once (an endless animation is a RepeatForever of it).
  int loops() const { return loops_; }
  void set_loops(int loops) { loops_ = loops < 1 ? 1 : loops; }
  bool restore_original_frame() const { return restore_; }
  void set_restore_original_frame(bool restore) { restore_ = restore; }
  // Length of one round and of all rounds, in seconds.
  double round_duration() const { return delay_ * static_cast<double>(frames_.size()); }
  double duration() const { return round_duration() * loops_; }

 private:
  std::vector<SpriteFramePtr> frames_;
  double delay_ = 0;
  int loops_ = 1;
  bool restore_ = false;
};
using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace engine
