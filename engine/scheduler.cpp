#include "engine/scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/action.h"
#include "engine/callback.h"

namespace engine {

struct Scheduler::Entry {
  const void* target = nullptr;
  std::string key;          // empty for the per-frame update
  bool is_update = false;
  Callback fn;
  int priority = 0;
  double interval = 0;
  double delay = 0;
  unsigned remaining = 0;   // calls left after the first (kRepeatForever: no end)
  double elapsed = 0;
  bool first = true;        // the first call waits for the delay
  bool paused = false;
  bool dead = false;
  bool fresh = true;        // scheduled during the current frame
  uint64_t sequence = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::add(const EntryPtr& e) {
  e->sequence = ++sequence_;
  e->fresh = running_ > 0;
  by_target_[e->target].push_back(e);
  if (e->is_update) {
    // Inserting into the sorted list while it is being walked would shift entries under the
    // walk, so updates made during a frame join it when the frame ends.
    if (running_ > 0) {
      pending_updates_.push_back(e);
      dirty_ = true;
    } else {
      insert_update(e);
    }
  } else {
    timers_.push_back(e);
  }
}

void Scheduler::insert_update(const EntryPtr& e) {
  auto pos = std::upper_bound(updates_.begin(), updates_.end(), e, [](const EntryPtr& a, const EntryPtr& b) {
    return a->priority < b->priority;
  });
  updates_.insert(pos, e);
}

void Scheduler::kill(const EntryPtr& e) {
  if (e->dead) return;
  e->dead = true;
  dirty_ = true;
  auto it = by_target_.find(e->target);
  if (it != by_target_.end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), e), v.end());
    if (v.empty()) by_target_.erase(it);
  }
  if (running_ == 0) compact();
}

void Scheduler::compact() {
  if (!dirty_ || compacting_) return;
  compacting_ = true;
  // Dropping an entry destroys its callback, which may own the last handle of a node whose
  // destructor unschedules more: the dead are destroyed only once the lists are consistent,
  // and the sweep repeats until nothing new has died.
  std::vector<EntryPtr> graveyard;
  auto sweep = [&graveyard](std::vector<EntryPtr>& list) {
    auto live_end = std::stable_partition(list.begin(), list.end(), [](const EntryPtr& e) { return !e->dead; });
    std::move(live_end, list.end(), std::back_inserter(graveyard));
    list.erase(live_end, list.end());
  };
  while (dirty_) {
    dirty_ = false;
    sweep(updates_);
    sweep(timers_);
    std::vector<EntryPtr> pending = std::move(pending_updates_);
    pending_updates_.clear();
    for (EntryPtr& e : pending) {
      if (e->dead) {
        graveyard.push_back(std::move(e));
      } else {
        insert_update(e);
      }
    }
    graveyard.clear();
  }
  compacting_ = false;
}

void Scheduler::schedule(const void* target, const std::string& key, Callback fn, double interval,
                         unsigned repeat, double delay, bool paused) {
  unschedule(target, key);
  auto e = std::make_shared<Entry>();
  e->target = target;
  e->key = key;
  e->fn = std::move(fn);
  // An interval the clock cannot tell from none is every frame; counting its rounds would never end.
  e->interval = interval > kTimeEpsilon ? interval : 0;
  e->delay = delay > 0 ? delay : 0;
  e->remaining = repeat;
  e->paused = paused;
  add(e);
}

void Scheduler::schedule_once(const void* target, const std::string& key, Callback fn, double delay,
                              bool paused) {
  // One call after the delay: a timer with no repeats whose first wait is the delay.
  schedule(target, key, std::move(fn), delay, 0, 0, paused);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  for (const EntryPtr& e : it->second) {
    if (!e->is_update && e->key == key) {
      kill(EntryPtr(e));
      return;
    }
  }
}

bool Scheduler::is_scheduled(const void* target, const std::string& key) const {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const EntryPtr& e) { return !e->is_update && e->key == key; });
}

void Scheduler::schedule_update(const void* target, int priority, Callback fn, bool paused) {
  unschedule_update(target);
  auto e = std::make_shared<Entry>();
  e->target = target;
  e->is_update = true;
  e->fn = std::move(fn);
  e->priority = priority;
  e->paused = paused;
  add(e);
}

void Scheduler::unschedule_update(const void* target) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  for (const EntryPtr& e : it->second) {
    if (e->is_update) {
      kill(EntryPtr(e));
      return;
    }
  }
}

bool Scheduler::has_update(const void* target) const {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](const EntryPtr& e) { return e->is_update; });
}

void Scheduler::unschedule_all_for(const void* target) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  std::vector<EntryPtr> entries = std::move(it->second);
  by_target_.erase(it);
  for (const EntryPtr& e : entries) {
    e->dead = true;
  }
  dirty_ = true;
  if (running_ == 0) compact();
}

void Scheduler::pause_target(const void* target) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  for (const EntryPtr& e : it->second) e->paused = true;
}

void Scheduler::resume_target(const void* target) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  for (const EntryPtr& e : it->second) e->paused = false;
}

void Scheduler::update(double dt) {
  struct Depth {
    Scheduler& s;
    explicit Depth(Scheduler& s_) : s(s_) { ++s.running_; }
    ~Depth() {
      if (--s.running_ == 0) s.compact();
    }
  } depth(*this);

  // Entries made in an earlier frame; what is scheduled from now on waits for the next frame.
  for (const EntryPtr& e : updates_) e->fresh = false;
  for (const EntryPtr& e : timers_) e->fresh = false;

  // Index loops: callbacks may schedule more (appended, marked fresh) or unschedule (marked
  // dead), and the shared handle keeps the entry alive while its callback runs.
  for (size_t i = 0; i < updates_.size(); ++i) {
    EntryPtr e = updates_[i];
    if (e->dead || e->paused || e->fresh) continue;
    call_guarded([&] { e->fn(dt); });
  }

  for (size_t i = 0; i < timers_.size(); ++i) {
    EntryPtr e = timers_[i];
    if (e->dead || e->paused || e->fresh) continue;
    e->elapsed += dt;
    if (e->interval <= 0 && (!e->first || e->delay <= 0)) {
      // Every frame.
      e->first = false;
      bool last = e->remaining == 0;
      if (!last && e->remaining != kRepeatForever) --e->remaining;
      if (last) kill(e);
      call_guarded([&] { e->fn(dt); });
      continue;
    }
    // Fires once for each wait the frame completes, stopping if the timer is unscheduled or
    // paused by its own callback.
    while (!e->dead && !e->paused) {
      double wait = (e->first && e->delay > 0) ? e->delay : e->interval;
      if (e->elapsed + kTimeEpsilon < wait) break;
      e->elapsed -= wait;
      if (e->elapsed < 0) e->elapsed = 0;
      e->first = false;
      bool last = e->remaining == 0;
      if (!last && e->remaining != kRepeatForever) --e->remaining;
      if (last) kill(e);
      call_guarded([&] { e->fn(wait); });
      if (e->interval <= 0) break;
    }
  }
}

void Scheduler::clear() {
  for (auto& [target, entries] : by_target_) {
    for (const EntryPtr& e : entries) e->dead = true;
  }
  by_target_.clear();
  dirty_ = true;
  if (running_ == 0) compact();
}

size_t Scheduler::timer_count() const {
  size_t n = 0;
  for (const auto& [target, entries] : by_target_) {
    for (const EntryPtr& e : entries) n += e->is_update ? 0 : 1;
  }
  return n;
}

size_t Scheduler::update_count() const {
  size_t n = 0;
  for (const auto& [target, entries] : by_target_) {
    for (const EntryPtr& e : entries) n += e->is_update ? 1 : 0;
  }
  return n;
}

}  // namespace engine
