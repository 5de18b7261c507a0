#pragma once
// Touch input: one touch at a time, in screen points (design points, y up, origin bottom left).
//
// Listeners are bound to nodes. A touch that begins is offered to the listeners of the running
// scene front-most first (the reverse of draw order); listeners whose node is hidden (itself or
// through an ancestor) or not in the running scene are skipped. A listener that answers `true`
// from on_began claims the touch and gets its moved / ended / cancelled phases; if it swallows,
// the touch goes no further back. A listener removed, or whose node is destroyed or leaves the
// scene, during a touch gets no later phases.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace engine {

class Node;

struct Touch {
  Vec2 location;           // now
  Vec2 previous_location;  // at the previous phase
  Vec2 start_location;     // where it began
};

class TouchListener {
 public:
  static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }

  std::function<bool(const Touch&)> on_began;  // true claims the touch
  std::function<void(const Touch&)> on_moved;
  std::function<void(const Touch&)> on_ended;
  std::function<void(const Touch&)> on_cancelled;

  void set_swallow_touches(bool on) { swallow_ = on; }
  bool is_swallow_touches() const { return swallow_; }
  // A disabled listener is skipped.
  void set_enabled(bool on) { enabled_ = on; }
  bool is_enabled() const { return enabled_; }
  Node* node() const { return node_; }

 private:
  friend class TouchDispatcher;
  Node* node_ = nullptr;
  bool swallow_ = false;
  bool enabled_ = true;
};
using TouchListenerPtr = std::shared_ptr<TouchListener>;

class TouchDispatcher {
 public:
  // A step of a node's path in the draw order (see touch.cpp).
  struct PathStep {
    int z;
    uint64_t arrival;
    bool operator<(const PathStep& o) const { return z != o.z ? z < o.z : arrival < o.arrival; }
  };

  TouchDispatcher() = default;
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // Binds `listener` to `node` (one node per listener; adding again moves it).
  void add_listener(const TouchListenerPtr& listener, Node* node);
  void remove_listener(const TouchListenerPtr& listener);
  void remove_listeners_for(const Node* node);
  bool has_listeners_for(const Node* node) const;

  // Entry points for the host. A began while a touch is down, or a later phase without one,
  // is ignored.
  void touch_began(double x, double y);
  void touch_moved(double x, double y);
  void touch_ended(double x, double y);
  void touch_cancelled(double x, double y);
  bool is_touch_down() const { return down_; }

  void clear();
  size_t listener_count() const { return listeners_.size(); }

 private:
  enum class Phase { Moved, Ended, Cancelled };
  void deliver(Phase phase, double x, double y);

  std::vector<TouchListenerPtr> listeners_;      // in order of adding
  std::vector<std::weak_ptr<TouchListener>> claimed_;  // of the current touch, front-most first
  std::unordered_map<const Node*, int> per_node_;       // listeners of each node
  struct PathOf {
    size_t first, second;  // of path_steps_
    const TouchListenerPtr* listener;
    const Node* node;
    const Node* parent;
  };
  std::vector<PathStep> path_steps_;  // room kept for touch_began
  std::vector<PathOf> path_of_;
  Touch touch_;
  bool down_ = false;
};

}  // namespace engine
