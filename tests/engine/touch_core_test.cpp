// Touch dispatch: front-most first, claiming and swallowing, phases, and listeners whose node
// changes or dies during a touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/director.h"
#include "engine/error.h"

#include "tests/engine/core_fixture.h"

namespace engine {
namespace {

class TouchCore : public testing::SceneTest {
 protected:
  // A 100 x 100 square at (x, y) whose listener logs "<name>:<phase>" and claims taps inside.
  NodePtr square(const std::string& name, double x, double y, bool swallow, int z = 0,
                 const NodePtr& parent = nullptr) {
    NodePtr n = Node::create();
    n->set_content_size(100, 100);
    n->set_position(x, y);
    (parent ? parent : NodePtr(scene))->add_child(n, z);
    auto l = TouchListener::create();
    Node* raw = n.get();
    l->on_began = [this, name, raw](const Touch& t) {
      log.push_back(name + ":began");
      return raw->hit_test(t.location);
    };
    l->on_moved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
    l->on_ended = [this, name](const Touch&) { log.push_back(name + ":ended"); };
    l->on_cancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
    l->set_swallow_touches(swallow);
    director().touch_dispatcher().add_listener(l, n.get());
    listeners.push_back(l);
    return n;
  }
  void tap(double x, double y) {
    TouchDispatcher& td = director().touch_dispatcher();
    td.touch_began(x, y);
    td.touch_moved(x + 1, y);
    td.touch_ended(x + 1, y);
  }

  std::vector<std::string> log;
  std::vector<TouchListenerPtr> listeners;
};

using Log = std::vector<std::string>;

TEST_F(TouchCore, FrontMostFirstAndSwallowing) {
  NodePtr back = square("back", 0, 0, false);
  NodePtr mid = square("mid", 50, 0, false);
  NodePtr front = square("front", 80, 0, true);

  // Inside all three: front claims and swallows.
  tap(90, 50);
  EXPECT_EQ(log, (Log{"front:began", "front:moved", "front:ended"}));

  // Outside front, inside mid and back: front declines, the others both claim (no swallow).
  log.clear();
  tap(60, 50);
  EXPECT_EQ(log, (Log{"front:began", "mid:began", "back:began", "mid:moved", "back:moved", "mid:ended", "back:ended"}));

  // The z-order decides, not the order of adding; a child of a front node is more in front.
  log.clear();
  back->set_local_z_order(10);
  listeners[0]->set_swallow_touches(true);
  tap(90, 50);
  EXPECT_EQ(log, (Log{"back:began", "back:moved", "back:ended"}));
  log.clear();
  square("child", -50, 0, true, -1, back);  // drawn before back (negative z), after mid
  tap(30, 50);
  EXPECT_EQ(log, (Log{"back:began", "back:moved", "back:ended"}));
  log.clear();
  listeners[0]->set_enabled(false);
  tap(30, 50);
  EXPECT_EQ(log, (Log{"child:began", "child:moved", "child:ended"}));

  // Hidden nodes (or under a hidden parent) and nodes off the scene get nothing.
  log.clear();
  back->set_visible(false);
  mid->remove_from_parent();
  tap(90, 50);
  EXPECT_EQ(log, (Log{"front:began", "front:moved", "front:ended"}));
  front->set_visible(false);
  log.clear();
  tap(90, 50);
  EXPECT_TRUE(log.empty());
}

// Over random trees (negative and positive z-orders, z-orders changed after adding, hidden
// subtrees, nodes off the scene, two listeners on one node): a touch is offered front-most first,
// the reverse of the draw order the visit gives, and of one node's listeners the later first.
TEST_F(TouchCore, OfferedInReverseDrawOrderOverRandomTrees) {
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    director().touch_dispatcher().clear();
    scene->remove_all_children();
    std::vector<NodePtr> nodes{NodePtr(scene)};
    NodePtr off = Node::create();  // never on the scene
    nodes.push_back(off);
    for (int i = 0; i < 60; ++i) {
      NodePtr n = Node::create();
      nodes[rng() % nodes.size()]->add_child(n, static_cast<int>(rng() % 7) - 3);
      nodes.push_back(n);
    }
    for (int i = 0; i < 10; ++i) nodes[2 + rng() % 60]->set_local_z_order(static_cast<int>(rng() % 7) - 3);
    for (int i = 0; i < 6; ++i) nodes[2 + rng() % 60]->set_visible(false);

    std::vector<std::string> offered;
    std::map<const Node*, std::vector<std::string>> by_node;
    for (int i = 0; i < 45; ++i) {
      Node* n = nodes[rng() % nodes.size()].get();
      const std::string name = std::to_string(i);
      auto l = TouchListener::create();
      l->on_began = [&offered, name](const Touch&) {
        offered.push_back(name);
        return false;
      };
      director().touch_dispatcher().add_listener(l, n);
      by_node[n].push_back(name);
      listeners.push_back(l);
    }
    std::vector<std::string> expected;
    scene->visit([&](const VisitState& v) {
      auto it = by_node.find(&v.node);
      if (it != by_node.end()) expected.insert(expected.end(), it->second.begin(), it->second.end());
    });
    std::reverse(expected.begin(), expected.end());
    tap(0, 0);
    ASSERT_EQ(offered, expected) << "round " << round;
  }
}

TEST_F(TouchCore, OneTouchAtATimeAndStrayPhases) {
  square("a", 0, 0, true);
  TouchDispatcher& td = director().touch_dispatcher();
  td.touch_moved(10, 10);
  td.touch_ended(10, 10);
  EXPECT_TRUE(log.empty());
  td.touch_began(10, 10);
  td.touch_began(20, 20);  // a second finger: ignored
  td.touch_cancelled(20, 20);
  td.touch_ended(20, 20);  // already over
  EXPECT_EQ(log, (Log{"a:began", "a:cancelled"}));

  // The touch's points as the handler sees them.
  Touch seen;
  listeners[0]->on_ended = [&](const Touch& t) { seen = t; };
  td.touch_began(1, 2);
  td.touch_moved(3, 4);
  td.touch_ended(5, 6);
  EXPECT_EQ(seen.start_location, Vec2(1, 2));
  EXPECT_EQ(seen.previous_location, Vec2(3, 4));
  EXPECT_EQ(seen.location, Vec2(5, 6));
}

TEST_F(TouchCore, ListenersThatGoAwayDuringATouch) {
  NodePtr a = square("a", 0, 0, false);
  NodePtr b = square("b", 0, 0, false);
  TouchDispatcher& td = director().touch_dispatcher();

  // b (in front) removes a's listener while the touch begins: a never hears of it.
  listeners[1]->on_began = [&](const Touch&) {
    log.push_back("b:began");
    td.remove_listener(listeners[0]);
    return true;
  };
  tap(10, 10);
  EXPECT_EQ(log, (Log{"b:began", "b:moved", "b:ended"}));

  // A node destroyed while it holds the touch: no later phase, nothing touches freed memory.
  log.clear();
  std::weak_ptr<Node> watch = b;
  td.touch_began(10, 10);
  b->remove_from_parent();
  b.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(td.has_listeners_for(watch.lock().get()));
  td.touch_moved(12, 12);
  td.touch_ended(12, 12);
  EXPECT_EQ(log, (Log{"b:began"}));

  // A handler that destroys its own node from on_ended.
  log.clear();
  NodePtr c = square("c", 0, 0, true, 5);
  listeners.back()->on_ended = [this, raw = c.get()](const Touch&) {
    log.push_back("c:ended");
    raw->remove_from_parent();
  };
  c.reset();
  tap(10, 10);
  EXPECT_EQ(log, (Log{"c:began", "c:moved", "c:ended"}));
  EXPECT_EQ(scene->child_count(), 1u);
}

TEST_F(TouchCore, HandlersRunUnderTheGuard) {
  square("a", 0, 0, false);
  square("b", 0, 0, false);
  int caught = 0;
  set_callback_guard([&](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const RuntimeError&) {
      ++caught;
    }
  });
  // The front listener throws in began: it counts as not claiming, the one behind still gets it.
  listeners[1]->on_began = [](const Touch&) -> bool { throw RuntimeError("bad"); };
  tap(10, 10);
  EXPECT_EQ(caught, 1);
  EXPECT_EQ(log, (Log{"a:began", "a:moved", "a:ended"}));
}

}  // namespace
}  // namespace engine
