#include "engine/touch.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/director.h"
#include "engine/node.h"

namespace engine {
namespace {

// Where a node stands in the draw order of its tree, as a path of steps from the root. Children
// are kept in order of (z-order, order of arrival), so a step down to a child is that pair (the
// arrival made odd), and the node itself ends its path with (0, 0): after its children of
// negative z-order, before the others. Paths compare in draw order, so sorting the listeners by
// their nodes' paths gives the order a walk over the whole scene would, at the cost of a walk up
// from each listener's node.
using Step = TouchDispatcher::PathStep;

Step step_of(const Node& n) { return {n.local_z_order(), 2 * n.order_of_arrival() + 1}; }

// True when the node and all its ancestors are visible and its tree's root is `root`.
bool shown_under(const Node& node, const Node& root) {
  const Node* n = &node;
  for (; n->parent(); n = n->parent()) {
    if (!n->is_visible()) return false;
  }
  return n == &root && n->is_visible();
}

// Appends the path of a node.
void append_path(const Node& node, std::vector<Step>& path) {
  const size_t begin = path.size();
  path.push_back({0, 0});
  for (const Node* n = &node; n->parent(); n = n->parent()) path.push_back(step_of(*n));
  std::reverse(path.begin() + static_cast<std::ptrdiff_t>(begin), path.end());
}

bool live(const TouchListener& l) {
  return l.node() && l.node()->is_running() && l.node()->is_visible_in_tree();
}

}  // namespace

void TouchDispatcher::add_listener(const TouchListenerPtr& listener, Node* node) {
  if (!listener || !node) return;
  if (listener->node_) remove_listener(listener);
  listener->node_ = node;
  listeners_.push_back(listener);
  ++per_node_[node];
}

void TouchDispatcher::remove_listener(const TouchListenerPtr& listener) {
  if (!listener || !listener->node_) return;
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  auto count = per_node_.find(listener->node_);
  if (count != per_node_.end() && --count->second == 0) per_node_.erase(count);
  listener->node_ = nullptr;
  listeners_.erase(it);
}

void TouchDispatcher::remove_listeners_for(const Node* node) {
  auto count = per_node_.find(node);
  if (count == per_node_.end()) return;
  per_node_.erase(count);
  auto it = std::remove_if(listeners_.begin(), listeners_.end(), [node](const TouchListenerPtr& l) {
    if (l->node_ != node) return false;
    l->node_ = nullptr;
    return true;
  });
  listeners_.erase(it, listeners_.end());
}

bool TouchDispatcher::has_listeners_for(const Node* node) const { return per_node_.count(node) != 0; }

void TouchDispatcher::touch_began(double x, double y) {
  if (down_) return;
  down_ = true;
  claimed_.clear();
  touch_.location = touch_.previous_location = touch_.start_location = Vec2(x, y);

  const ScenePtr& scene = director().running_scene();
  if (!scene || listeners_.empty()) return;
  // Each candidate's path lies in one buffer, [first, second) of `paths`; both buffers keep their
  // room from touch to touch (nothing below reaches them once the handlers run).
  std::vector<Step>& paths = path_steps_;
  std::vector<PathOf>& order = path_of_;
  paths.clear();
  order.clear();
  // Listeners of one parent's children (the tiles of a hand) come one after the other: the
  // parent's part of the path is the last one's.
  const Node* last_parent = nullptr;
  size_t last_first = 0;
  for (const TouchListenerPtr& l : listeners_) {
    if (!l->enabled_ || !l->on_began || !shown_under(*l->node_, *scene)) continue;
    const Node& node = *l->node_;
    const size_t first = paths.size();
    if (node.parent() && node.parent() == last_parent) {
      const size_t prefix = order.back().second - 2 - order.back().first;
      for (size_t i = 0; i < prefix; ++i) paths.push_back(paths[last_first + i]);
      paths.push_back(step_of(node));
      paths.push_back({0, 0});
    } else {
      append_path(node, paths);
      last_parent = node.parent();
    }
    last_first = first;
    order.push_back({first, paths.size(), &l, &node, node.parent()});
  }
  // Of two listeners on one node, the one added later is in front: ties go by the order of
  // adding (the listeners' places in listeners_), and the list is turned front-most first.
  std::sort(order.begin(), order.end(), [&paths](const PathOf& a, const PathOf& b) {
    if (a.node == b.node) return a.listener < b.listener;
    // Siblings (the tiles of one hand): their paths part at their own step.
    if (a.parent == b.parent) return paths[a.second - 2] < paths[b.second - 2];
    const auto pa = paths.begin() + static_cast<std::ptrdiff_t>(a.first);
    const auto pb = paths.begin() + static_cast<std::ptrdiff_t>(b.first);
    return std::lexicographical_compare(pa, paths.begin() + static_cast<std::ptrdiff_t>(a.second), pb,
                                        paths.begin() + static_cast<std::ptrdiff_t>(b.second));
  });
  // Handlers may add or remove listeners: the candidates are held for the whole pass.
  std::vector<TouchListenerPtr> candidates;
  candidates.reserve(order.size());
  for (auto it = order.rbegin(); it != order.rend(); ++it) candidates.push_back(*it->listener);
  for (const TouchListenerPtr& l : candidates) {
    // An earlier handler may have removed, hidden or disabled this one.
    if (!live(*l) || !l->enabled_ || !l->on_began) continue;
    bool claimed = false;
    std::function<bool(const Touch&)> began = l->on_began;
    call_guarded([&] { claimed = began(touch_); });
    if (!claimed || !l->node_) continue;
    claimed_.push_back(l);
    if (l->swallow_) break;
    if (!down_) break;  // a handler ended the touch
  }
}

void TouchDispatcher::touch_moved(double x, double y) { deliver(Phase::Moved, x, y); }
void TouchDispatcher::touch_ended(double x, double y) { deliver(Phase::Ended, x, y); }
void TouchDispatcher::touch_cancelled(double x, double y) { deliver(Phase::Cancelled, x, y); }

void TouchDispatcher::deliver(Phase phase, double x, double y) {
  if (!down_) return;
  touch_.previous_location = touch_.location;
  touch_.location = Vec2(x, y);
  std::vector<std::weak_ptr<TouchListener>> targets = claimed_;
  if (phase != Phase::Moved) {
    down_ = false;
    claimed_.clear();
  }
  const Touch touch = touch_;
  for (const auto& weak : targets) {
    TouchListenerPtr l = weak.lock();
    if (!l || !live(*l)) continue;
    std::function<void(const Touch&)> fn =
        phase == Phase::Moved ? l->on_moved : phase == Phase::Ended ? l->on_ended : l->on_cancelled;
    if (fn) call_guarded([&] { fn(touch); });
  }
}

void TouchDispatcher::clear() {
  for (const TouchListenerPtr& l : listeners_) l->node_ = nullptr;
  listeners_.clear();
  per_node_.clear();
  claimed_.clear();
  down_ = false;
}

}  // namespace engine
