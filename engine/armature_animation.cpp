/*
 * Plays one movement of an armature at a time. The play methods resolve a movement and hand it to
 * start_movement(), which resets the clock and sets the first displays; update() then adds time,
 * has pass_keys() apply displays and opacity to the owner's bones, and reports events through
 * emit(). A callback may call play or stop from inside emit(), so update() compares generation_
 * after the start and loop events and leaves if it changed. Without an owner the clock and events
 * still run, but no bone is touched.
 */
#include "engine/armature_animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/armature.h"
#include "engine/callback.h"
#include "engine/log.h"

namespace engine {
namespace {
// Virtual-clock steps add up in floating point; an end that falls within this of a step counts
// as reached on that step.
constexpr double kEpsilon = 1e-9;
}  // namespace

ArmatureAnimation::ArmatureAnimation(ArmatureDataPtr data, Armature* owner)
    : data_(std::move(data)), owner_(owner) {}

int ArmatureAnimation::movement_count() const { return data_ ? static_cast<int>(data_->movements.size()) : 0; }

int ArmatureAnimation::current_frame_index() const {
  if (index_ < 0 || !data_) return 0;
  // The epsilon keeps rounding from losing a frame: 0.29 s at 100 frames per second multiplies to
  // just under 29, which floor alone would turn into 28.
  return static_cast<int>(std::floor(elapsed_ * data_->frame_rate + kEpsilon));
}

void ArmatureAnimation::play(std::string_view movement, int loop) {
  if (data_) {
    for (size_t i = 0; i < data_->movements.size(); ++i) {
      if (data_->movements[i].name == movement) return start_movement(static_cast<int>(i), loop);
    }
  }
  stop();
  log::print("armature: no movement \"" + std::string(movement) + "\" in \"" + (data_ ? data_->name : "") + "\"");
}

void ArmatureAnimation::play_with_index(int index, int loop) {
  if (index >= 0 && index < movement_count()) return start_movement(index, loop);
  stop();
  log::print("armature: no movement " + std::to_string(index) + " in \"" + (data_ ? data_->name : "") + "\"");
}

// The index must be valid; both play methods check it. Displays and the keys at time 0 are applied
// at once, while the start event waits for the next update(). A pause left from before is cleared.
void ArmatureAnimation::start_movement(int index, int loop) {
  const MovementData& m = data_->movements[static_cast<size_t>(index)];
  ++generation_;
  index_ = index;
  current_ = m.name;
  duration_ = m.duration;
  loop_ = loop < 0 ? m.loop : loop != 0;
  elapsed_ = 0;
  playing_ = true;
  paused_ = false;
  complete_ = false;
  start_pending_ = true;
  if (owner_) {
    for (const auto& [bone, display] : m.displays) {
      if (Bone* b = owner_->get_bone(bone)) b->change_display_with_index(display, true);
    }
  }
  next_key_ = 0;
  pass_keys(0);
}

// Display switches go out once per round, tracked by next_key_, whereas opacity is worked out
// afresh from the whole key list on each call. A movement without keys leaves the bones' opacity
// alone.
void ArmatureAnimation::pass_keys(double t) {
  if (!owner_ || index_ < 0) return;
  const MovementData& m = data_->movements[static_cast<size_t>(index_)];
  if (m.keys.empty()) return;
  for (; next_key_ < m.keys.size() && m.keys[next_key_].at <= t + kEpsilon; ++next_key_) {
    for (const auto& [bone, display] : m.keys[next_key_].displays) {
      if (Bone* b = owner_->get_bone(bone)) b->change_display_with_index(display, true);
    }
  }
  // Each bone's opacity between the last key before `t` that names it and the first one after.
  struct Span {
    const std::string* bone;
    const MovementKey* before = nullptr;
    uint8_t from = 255;
    const MovementKey* after = nullptr;
    uint8_t to = 255;
  };
  std::vector<Span> spans;
  for (const MovementKey& key : m.keys) {
    for (const auto& entry : key.opacity) {
      // Not a structured binding: clang 14 cannot capture one in the lambda.
      const std::string& bone = entry.first;
      const uint8_t value = entry.second;
      auto it = std::find_if(spans.begin(), spans.end(), [&](const Span& s) { return *s.bone == bone; });
      if (it == spans.end()) it = spans.insert(spans.end(), Span{&bone});
      // Keys are in time order, so the last one reached wins as before and the first one ahead
      // stays as after. Two keys at the same moment thus make a jump: the opacity runs towards the
      // first and goes on from the second.
      if (key.at <= t + kEpsilon) {
        it->before = &key, it->from = value;
      } else if (!it->after) {
        it->after = &key, it->to = value;
      }
    }
  }
  for (const Span& s : spans) {
    Bone* b = owner_->get_bone(*s.bone);
    if (!b) continue;
    double value = s.before ? s.from : s.to;
    if (s.before && s.after && s.after->at > s.before->at) {
      // With 255 at 0 s and 0 at 1 s, t = 0.25 gives 255 - 255 * 0.25 = 191.25, set as 191.
      value = s.from + (s.to - s.from) * (t - s.before->at) / (s.after->at - s.before->at);
    }
    b->set_opacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))));
  }
}

// The movement's index, name and elapsed time stay readable after a stop, and no event is raised.
void ArmatureAnimation::stop() {
  ++generation_;
  playing_ = false;
  start_pending_ = false;
}

void ArmatureAnimation::emit(MovementEventType type) {
  if (callback_) {
    auto cb = callback_;  // the callback may replace itself
    // Copied because a callback that plays another movement overwrites current_ while the id is
    // still in use.
    std::string id = current_;
    call_guarded([&] { cb(owner_, type, id); });
  }
}

void ArmatureAnimation::update(double dt) {
  if (!playing_ || paused_) return;
  unsigned gen = generation_;
  if (start_pending_) {
    start_pending_ = false;
    emit(MovementEventType::start);
    if (gen != generation_ || !playing_) return;
  }
  if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
  // A zero length must not reach the loop below: subtracting it would never bring elapsed_ under
  // the end.
  if (loop_) {
    // A looping movement of no length (or one the clock cannot tell from none) never completes a round.
    if (duration_ <= kEpsilon) return;
    // One long step can finish several rounds: at 0.9 s of a 1 s movement, a dt of 2.2 gives 3.1,
    // so three loop events are raised and 0.1 s remains. Keys up to the end are passed before each
    // wrap, so late ones are not skipped.
    while (elapsed_ + kEpsilon >= duration_) {
      pass_keys(duration_);
      // A round may count as done up to kEpsilon early, which would leave a tiny negative time
      // without the max.
      elapsed_ = std::max(0.0, elapsed_ - duration_);
      next_key_ = 0;
      emit(MovementEventType::loop_complete);
      if (gen != generation_ || !playing_) return;
    }
    pass_keys(elapsed_);
    return;
  }
  if (elapsed_ + kEpsilon >= duration_) {
    elapsed_ = duration_;
    pass_keys(duration_);
    // The state is final before the event goes out, so a callback that starts a new movement is
    // not overwritten afterwards.
    playing_ = false;
    complete_ = true;
    emit(MovementEventType::complete);
    return;
  }
  pass_keys(elapsed_);
}

}  // namespace engine
