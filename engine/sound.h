#pragma once
// The sound engine: effects with handles and one looping background music. There is no sound
// device here; the backend records every request, which tests and the demo's log read.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundEvent {
  enum class Kind { play_effect, stop_effect, stop_all_effects, play_music, stop_music };
  Kind kind;
  std::string name;  // file of a play request; empty for the stops
  int handle = 0;    // the effect's handle (play_effect, stop_effect)
  bool loop = false;
  bool found = true;  // the file exists
};

class SoundEngine {
 public:
  static SoundEngine& instance();

  // Starts an effect and returns its handle (positive, never reused). A missing file still
  // gets a handle, plays nothing and prints one debug line.
  int play_effect(std::string_view file, bool loop = false);
  void stop_effect(int handle);
  void stop_all_effects();
  // A looping effect plays until it is stopped. With no device to tell when a sound ends, the other
  // effects share kMaxEffects voices, as a mixer's are: a new one ends the oldest still playing, so
  // a long session does not keep every sound it ever played.
  static constexpr size_t kMaxEffects = 32;
  bool is_effect_playing(int handle) const { return loops_.count(handle) > 0 || effects_.count(handle) > 0; }

  // Replaces the current music.
  void play_music(std::string_view file, bool loop = true);
  void stop_music();
  bool is_music_playing() const { return !music_.empty(); }
  const std::string& music() const { return music_; }

  // Volumes from 0 to 1; values outside are clamped.
  void set_effects_volume(float volume);
  void set_music_volume(float volume);
  float effects_volume() const { return effects_volume_; }
  float music_volume() const { return music_volume_; }

  // The newest requests, oldest first: a long session keeps at most kMaxEvents of them (the
  // older half goes when the record is full), so that it does not grow with every sound played.
  static constexpr size_t kMaxEvents = 4096;
  const std::vector<SoundEvent>& events() const { return events_; }
  void clear_events() { events_.clear(); }
  // Stops everything and forgets the record; volumes back to 1.
  void reset();

 private:
  SoundEngine() = default;
  bool check(std::string_view file);
  void record(SoundEvent event);
  int next_handle_ = 1;
  std::set<int> loops_;
  std::set<int> effects_;  // handles grow: the first is the oldest
  std::string music_;
  float effects_volume_ = 1.f;
  float music_volume_ = 1.f;
  std::vector<SoundEvent> events_;
  std::set<std::string, std::less<>> found_;  // files found, at the search paths' generation below
  uint64_t found_generation_ = 0;
};

}  // namespace engine
