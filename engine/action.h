#pragma once
// Timed actions and the action manager that runs them.
//
// An action changes its target node over a duration. Each frame the manager calls step(dt),
// which adds dt to the elapsed time and calls update(t) with t = elapsed / duration in 0..1; the
// frame that reaches the duration calls update(1) exactly, so an action of 1 s started at time T
// lands on its end state in the frame that reaches T + 1 (elapsed times within 1e-9 s of the
// duration count as reached). Instant actions (duration 0) run in the first frame after they
// are started.
//
// An action runs on one node at a time; clone() gives a fresh copy for another node.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

namespace engine {

// Elapsed times this close to a duration count as having reached it.
inline constexpr double kTimeEpsilon = 1e-9;

class Action {
 public:
  virtual ~Action() = default;

  // A fresh, unstarted copy.
  virtual ActionPtr clone() const = 0;
  // The action that undoes this one; throws RuntimeError for actions that have none
  // (absolute ones such as MoveTo).
  virtual ActionPtr reverse() const;

  virtual void start_with_target(Node* target);
  // Leaves the target as it is and forgets it.
  virtual void stop();
  virtual void step(double dt) = 0;
  // t in 0..1.
  virtual void update(double t);
  virtual bool is_done() const = 0;

  Node* target() const { return target_; }
  double duration() const { return duration_; }
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }

 protected:
  // A duration that is not a positive number (NaN included) is none.
  explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
  Node* target_ = nullptr;
  double duration_ = 0;
  int tag_ = kInvalidTag;
};

// An action spread over a duration.
class ActionInterval : public Action {
 public:
  void start_with_target(Node* target) override;
  void step(double dt) override;
  bool is_done() const override;
  double elapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(double duration) : Action(duration) {}
  double elapsed_ = 0;
};

// An action that happens at once.
class ActionInstant : public Action {
 public:
  void start_with_target(Node* target) override;
  void step(double dt) override;
  bool is_done() const override { return done_; }

 protected:
  ActionInstant() : Action(0) {}
  bool done_ = false;
};

// Runs the actions of every node. Owned by the director.
class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts `action` on `target`; a paused target's actions wait until it is resumed.
  void add_action(const ActionPtr& action, Node* target, bool paused);
  void remove_action(const ActionPtr& action);
  void remove_action_by_tag(int tag, const Node* target);
  void remove_all_actions_for(const Node* target);
  ActionPtr action_by_tag(int tag, const Node* target) const;
  size_t action_count(const Node* target) const;
  void pause_target(const Node* target);
  void resume_target(const Node* target);

  // Steps every running action by dt; finished actions are removed.
  void update(double dt);
  void clear();
  size_t total_action_count() const;

 private:
  struct Slot {
    ActionPtr action;  // null: removed, dropped after the frame
    uint64_t added = 0;  // the frame during which it was added
  };
  struct Element {
    Node* target = nullptr;
    bool paused = false;
    bool dead = false;
    std::vector<Slot> actions;
  };
  using ElementPtr = std::shared_ptr<Element>;
  void remove_at(Element& e, size_t index);
  void compact();

  std::unordered_map<const Node*, ElementPtr> by_target_;
  std::vector<ElementPtr> order_;  // targets in order of their first action
  uint64_t frame_ = 0;
  int running_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
