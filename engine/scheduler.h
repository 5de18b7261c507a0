#pragma once
// Per-frame updates and timers, driven by the director's virtual clock.
//
// Work is registered for a target (any address; nodes use themselves, and a node's work goes
// with it; any other owner must call unschedule_all_for(this) before it is destroyed). Each frame the scheduler
// first runs per-frame updates (by priority, then by order of scheduling), then timers (by order
// of scheduling). Work scheduled during a frame first runs in the next one; work unscheduled
// during a frame never runs again, not even later in the same frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void(double)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A timer: first call after `delay` (or after `interval` when delay is 0), then every
  // `interval`, `repeat` more times (kRepeatForever: until unscheduled). An interval of 0 fires
  // every frame. When one frame covers several intervals the timer fires once for each. The
  // callback receives the interval it covers (the frame's dt for an interval of 0). A timer
  // with the same target and key is replaced.
  void schedule(const void* target, const std::string& key, Callback fn, double interval,
                unsigned repeat = kRepeatForever, double delay = 0.0, bool paused = false);
  void schedule_once(const void* target, const std::string& key, Callback fn, double delay,
                     bool paused = false);
  void unschedule(const void* target, const std::string& key);
  bool is_scheduled(const void* target, const std::string& key) const;

  // The per-frame update of a target (one for each target; scheduling again replaces it).
  // Lower priorities run first.
  void schedule_update(const void* target, int priority, Callback fn, bool paused = false);
  void unschedule_update(const void* target);
  bool has_update(const void* target) const;

  // Timers and update of a target.
  void unschedule_all_for(const void* target);
  void pause_target(const void* target);
  void resume_target(const void* target);
  bool has_work(const void* target) const { return by_target_.count(target) != 0; }

  // Runs one frame of `dt` seconds.
  void update(double dt);
  // Drops everything.
  void clear();

  size_t timer_count() const;
  size_t update_count() const;

 private:
  struct Entry;
  using EntryPtr = std::shared_ptr<Entry>;
  void add(const EntryPtr& e);
  void kill(const EntryPtr& e);
  void compact();
  void insert_update(const EntryPtr& e);

  std::unordered_map<const void*, std::vector<EntryPtr>> by_target_;
  std::vector<EntryPtr> updates_;  // sorted by priority, then sequence
  std::vector<EntryPtr> timers_;   // by sequence
  std::vector<EntryPtr> pending_updates_;  // scheduled during a frame
  uint64_t sequence_ = 0;
  int running_ = 0;      // depth of update() on the stack
  bool dirty_ = false;   // dead entries to drop
  bool compacting_ = false;
};

}  // namespace engine
