/*
 * Builds a list of sprite frames by name and cleans its timing values; the constructor goes
 * through the setters, so the limits on delay and loops hold from the start.
 */
#include "engine/animation.h"

#include <cmath>

#include "engine/log.h"

namespace engine {

Animation::Animation(std::vector<SpriteFramePtr> frames, double delay_per_unit, int loops) : frames_(std::move(frames)) {
  set_delay_per_unit(delay_per_unit);
  set_loops(loops);
}

std::shared_ptr<Animation> Animation::from_frame_names(const std::vector<std::string>& names, double delay_per_unit,
                                                       int loops) {
  auto a = std::make_shared<Animation>(std::vector<SpriteFramePtr>{}, delay_per_unit, loops);
  for (const auto& n : names) a->add_sprite_frame_with_name(n);
  return a;
}

bool Animation::add_sprite_frame_with_name(std::string_view name) {
  auto frame = SpriteFrameCache::instance().get_sprite_frame(name);
  if (!frame) {
    log::print("animation: no sprite frame \"" + std::string(name) + "\"");
    return false;
  }
  frames_.push_back(std::move(frame));
  return true;
}

// NaN, infinity, zero and negative delays become 0, which makes round_duration() and duration() 0
// as well: 4 frames at 0.25 last 1 second, 4 frames at -1 last 0.
void Animation::set_delay_per_unit(double delay) { delay_ = std::isfinite(delay) && delay > 0 ? delay : 0; }

}  // namespace engine
