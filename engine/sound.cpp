/*
 * Keeps the state a sound player would have, and a record of requests, without producing sound. A
 * play request first checks that the file exists, then updates the set of playing effects or the
 * current music, and is recorded whether or not the file was found. Stops change the same state
 * and are recorded too.
 */
#include "engine/sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {
float clamp_volume(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
}  // namespace

SoundEngine& SoundEngine::instance() {
  static SoundEngine engine;
  return engine;
}

bool SoundEngine::check(std::string_view file) {
  // A sound found once is as good as loaded: the next play of it (every discard's voice) asks the
  // file system nothing, until the search paths change. A missing one is looked for every time.
  const FileUtils& files = FileUtils::instance();
  if (found_generation_ != files.search_generation()) {
    found_.clear();
    found_generation_ = files.search_generation();
  }
  if (found_.count(file)) return true;
  if (files.is_file_exist(file)) {
    found_.emplace(file);
    return true;
  }
  log::print("sound: missing file \"" + std::string(file) + "\"");
  return false;
}

void SoundEngine::record(SoundEvent event) {
  // At 4096 events the oldest 2048 go at once, so the cost of shifting the rest is not paid on
  // every request.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(std::move(event));
}

int SoundEngine::play_effect(std::string_view file, bool loop) {
  int handle = next_handle_++;
  bool found = check(file);
  if (found && loop) {
    // Looping effects are kept apart so that they neither count towards the voice limit nor get
    // ended by it.
    loops_.insert(handle);
  } else if (found) {
    if (effects_.size() >= kMaxEffects) effects_.erase(effects_.begin());
    effects_.insert(handle);
  }
  record({SoundEvent::Kind::play_effect, std::string(file), handle, loop, found});
  return handle;
}

void SoundEngine::stop_effect(int handle) {
  loops_.erase(handle);
  effects_.erase(handle);
  record({SoundEvent::Kind::stop_effect, {}, handle, false, true});
}

void SoundEngine::stop_all_effects() {
  loops_.clear();
  effects_.clear();
  record({SoundEvent::Kind::stop_all_effects, {}, 0, false, true});
}

void SoundEngine::play_music(std::string_view file, bool loop) {
  bool found = check(file);
  // A missing file still ends the music that was playing, leaving none.
  music_ = found ? std::string(file) : std::string();
  record({SoundEvent::Kind::play_music, std::string(file), 0, loop, found});
}

void SoundEngine::stop_music() {
  music_.clear();
  record({SoundEvent::Kind::stop_music, {}, 0, false, true});
}

void SoundEngine::set_effects_volume(float volume) { effects_volume_ = clamp_volume(volume); }
void SoundEngine::set_music_volume(float volume) { music_volume_ = clamp_volume(volume); }

// The handle counter is left alone, so a handle from before the reset cannot name a later effect.
void SoundEngine::reset() {
  loops_.clear();
  effects_.clear();
  music_.clear();
  events_.clear();
  found_.clear();
  effects_volume_ = music_volume_ = 1.f;
}

}  // namespace engine
