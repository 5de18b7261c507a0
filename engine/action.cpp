/*
 * Runs timed and instant actions on nodes, one element per target holding that target's action
 * slots. add_action starts an action, update steps it, and a finished or removed action is stopped
 * and leaves its slot. Callbacks may add or remove actions while update walks the lists, so
 * removal during a frame only empties slots or marks elements dead. compact erases them once the
 * outermost update has ended. An action's target pointer doubles as its running mark.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/error.h"

namespace engine {

// ---- Action ----

ActionPtr Action::reverse() const { throw RuntimeError("this action has no reverse"); }

void Action::start_with_target(Node* target) { target_ = target; }

// A null target marks the action as idle, so add_action accepts it again and update skips it.
void Action::stop() { target_ = nullptr; }

void Action::update(double) {}

void ActionInterval::start_with_target(Node* target) {
  Action::start_with_target(target);
  elapsed_ = 0;
}

void ActionInterval::step(double dt) {
  elapsed_ += dt;
  // Snap to the end when within the epsilon, so that summed frame times such as ten of 0.1 s
  // land on the end state exactly.
  double t = (duration_ <= 0 || elapsed_ + kTimeEpsilon >= duration_) ? 1.0 : elapsed_ / duration_;
  // A negative elapsed time is held at the start state.
  update(t < 0 ? 0 : t);
}

// Uses the same epsilon as step, so the frame that sends update(1) is also the one that finishes
// the action.
bool ActionInterval::is_done() const { return elapsed_ + kTimeEpsilon >= duration_; }

void ActionInstant::start_with_target(Node* target) {
  Action::start_with_target(target);
  done_ = false;
}

void ActionInstant::step(double) {
  // Set before update so that an instant whose callback throws still counts as done and is dropped
  // instead of running again.
  done_ = true;
  update(1);
}

// ---- ActionManager ----

void ActionManager::add_action(const ActionPtr& action, Node* target, bool paused) {
  if (!action || !target) return;
  if (action->target()) throw RuntimeError("run_action: the action is already running; clone it");
  auto it = by_target_.find(target);
  ElementPtr e;
  if (it == by_target_.end()) {
    e = std::make_shared<Element>();
    e->target = target;
    e->paused = paused;
    by_target_.emplace(target, e);
    order_.push_back(e);
  } else {
    // A known target keeps its own paused flag; the argument counts only for a new element.
    e = it->second;
  }
  // The stamp decides the first step: inside a frame it equals the current number and update skips
  // the slot, while between frames it is the previous number and the next update steps it.
  e->actions.push_back(Slot{action, frame_});
  action->start_with_target(target);
}

void ActionManager::remove_at(Element& e, size_t index) {
  ActionPtr a = std::move(e.actions[index].action);
  e.actions[index].action = nullptr;
  // Erasing now would shift the slots under the loop in update, so during a frame the slot is only
  // emptied.
  if (running_ > 0) {
    dirty_ = true;  // the slot stays null until the frame ends
  } else {
    e.actions.erase(e.actions.begin() + static_cast<std::ptrdiff_t>(index));
  }
  if (a) a->stop();
}

void ActionManager::remove_action(const ActionPtr& action) {
  if (!action || !action->target()) return;
  auto it = by_target_.find(action->target());
  if (it == by_target_.end()) return;
  ElementPtr e = it->second;
  for (size_t i = 0; i < e->actions.size(); ++i) {
    if (e->actions[i].action == action) {
      remove_at(*e, i);
      return;
    }
  }
}

void ActionManager::remove_action_by_tag(int tag, const Node* target) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  ElementPtr e = it->second;
  for (size_t i = 0; i < e->actions.size(); ++i) {
    if (e->actions[i].action && e->actions[i].action->tag() == tag) {
      remove_at(*e, i);
      return;
    }
  }
}

void ActionManager::remove_all_actions_for(const Node* target) {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return;
  ElementPtr e = it->second;
  // Unregistering first means that an action added to this node from now on gets a fresh element,
  // and the dead mark ends a loop in update that is still on the old one.
  by_target_.erase(it);
  e->dead = true;
  dirty_ = true;
  std::vector<Slot> actions = std::move(e->actions);
  e->actions.clear();
  for (const Slot& s : actions) {
    if (s.action) s.action->stop();
  }
  // Inside a frame order_ must keep its indices, so the outermost update compacts instead.
  if (running_ == 0) compact();
}

ActionPtr ActionManager::action_by_tag(int tag, const Node* target) const {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return nullptr;
  for (const Slot& s : it->second->actions) {
    if (s.action && s.action->tag() == tag) return s.action;
  }
  return nullptr;
}

size_t ActionManager::action_count(const Node* target) const {
  auto it = by_target_.find(target);
  if (it == by_target_.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second->actions.begin(), it->second->actions.end(),
                                           [](const Slot& s) { return s.action != nullptr; }));
}

void ActionManager::pause_target(const Node* target) {
  auto it = by_target_.find(target);
  if (it != by_target_.end()) it->second->paused = true;
}

void ActionManager::resume_target(const Node* target) {
  auto it = by_target_.find(target);
  if (it != by_target_.end()) it->second->paused = false;
}

void ActionManager::update(double dt) {
  // Counts nested updates and compacts when the last one leaves, also when an exception ends the
  // frame.
  struct Depth {
    ActionManager& m;
    explicit Depth(ActionManager& m_) : m(m_) { ++m.running_; }
    ~Depth() {
      if (--m.running_ == 0) m.compact();
    }
  } depth(*this);

  // Targets and actions added during the frame start in the next one.
  const uint64_t frame = ++frame_;
  // The count is taken once and elements are reached by index, because a callback may append
  // targets and make the vector reallocate.
  const size_t targets = order_.size();
  for (size_t i = 0; i < targets; ++i) {
    ElementPtr e = order_[i];
    if (e->dead || e->paused) continue;
    // Keep the node alive through its actions' frame even if one of them drops the last
    // owner; a node not owned by a shared_ptr is simply not held.
    NodePtr hold = e->target->weak_from_this().lock();
    for (size_t j = 0; j < e->actions.size() && !e->dead && !e->paused; ++j) {
      if (e->actions[j].added == frame) continue;
      ActionPtr a = e->actions[j].action;
      // An action can have been stopped without the manager, which leaves its slot filled but its
      // target null.
      if (!a || !a->target()) continue;
      auto drop_if_done = [&] {
        if (e->dead || !a->target() || !a->is_done()) return;
        // Find it again: the step may have removed actions before it.
        for (size_t k = 0; k < e->actions.size(); ++k) {
          if (e->actions[k].action == a) {
            remove_at(*e, k);
            break;
          }
        }
      };
      try {
        a->step(dt);
      } catch (...) {
        // Unguarded callback error: an action that finished anyway must not throw again
        // next frame.
        drop_if_done();
        // The exception ends the whole frame, so the remaining actions wait for the next update.
        throw;
      }
      if (e->dead) break;
      drop_if_done();
    }
  }
}

void ActionManager::compact() {
  if (!dirty_) return;
  for (const ElementPtr& e : order_) {
    e->actions.erase(std::remove_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return !s.action; }),
                     e->actions.end());
    // A target whose last action is gone is unregistered here; adding to it later creates a new
    // element at the end of the order.
    if (e->actions.empty() && !e->dead) {
      by_target_.erase(e->target);
      e->dead = true;
    }
  }
  order_.erase(std::remove_if(order_.begin(), order_.end(), [](const ElementPtr& e) { return e->dead; }),
               order_.end());
  dirty_ = false;
}

void ActionManager::clear() {
  // The lists are moved out before stop is called, so the manager is already empty while actions
  // clean up.
  std::vector<ElementPtr> all = std::move(order_);
  order_.clear();
  by_target_.clear();
  for (const ElementPtr& e : all) {
    e->dead = true;
    std::vector<Slot> actions = std::move(e->actions);
    e->actions.clear();
    for (const Slot& s : actions) {
      if (s.action) s.action->stop();
    }
  }
}

size_t ActionManager::total_action_count() const {
  size_t n = 0;
  for (const auto& [target, e] : by_target_) {
    for (const Slot& s : e->actions) n += s.action ? 1 : 0;
  }
  return n;
}

}  // namespace engine
