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

// The listeners that may take a touch, by node: sorted by node, each node's in the order they were
// added. One vector made per touch, where a map of vectors cost an allocation per node.
struct ByNode {
  std::vector<std::pair<const Node*, const TouchListenerPtr*>> entries;

  // Appends the listeners of `node`.
  void append(const Node& node, std::vector<TouchListenerPtr>& out) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), &node,
                               [](const auto& e, const Node* n) { return std::less<const Node*>()(e.first, n); });
    for (; it != entries.end() && it->first == &node; ++it) out.push_back(*it->second);
  }
};

// Appends the listeners of `node`'s visible subtree in draw order: children with a negative
// z-order, the node, the other children.
void collect(const Node& node, const ByNode& by_node, std::vector<TouchListenerPtr>& out) {
  if (!node.is_visible()) return;
  const auto& kids = node.children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->local_z_order() < 0; ++i) collect(*kids[i], by_node, out);
  by_node.append(node, out);
  for (; i < kids.size(); ++i) collect(*kids[i], by_node, out);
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
  ByNode by_node;
  by_node.entries.reserve(listeners_.size());
  for (const TouchListenerPtr& l : listeners_) {
    if (l->enabled_ && l->on_began) by_node.entries.emplace_back(l->node_, &l);
  }
  std::stable_sort(by_node.entries.begin(), by_node.entries.end(), [](const auto& a, const auto& b) {
    return std::less<const Node*>()(a.first, b.first);
  });
  // Handlers may add or remove listeners: the candidates are held for the whole pass. Of two
  // listeners on one node, the one added later is in front.
  std::vector<TouchListenerPtr> candidates;
  collect(*scene, by_node, candidates);
  std::reverse(candidates.begin(), candidates.end());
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
