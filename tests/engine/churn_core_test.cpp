// A seeded churn of the scene graph: callbacks of actions, timers, updates and touches add,
// remove, reorder and destroy nodes at random while the clock runs. It checks the engine's
// own bookkeeping after each frame; the sanitizer build checks that nothing freed is touched.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"

#include "tests/engine/core_fixture.h"

namespace engine {
namespace {

class Churn {
 public:
  explicit Churn(const ScenePtr& scene, unsigned seed) : scene_(scene), rng_(seed) {}

  // A random node of the scene (the scene itself included), found by walking the tree.
  NodePtr pick() {
    std::vector<NodePtr> all;
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& n) {
      all.push_back(n);
      for (const NodePtr& c : n->children()) walk(c);
    };
    walk(scene_);
    return all[uniform(all.size())];
  }

  // One random change to the tree, or work that makes more changes later.
  void mutate() {
    NodePtr target = pick();
    switch (uniform(13)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        NodePtr n = Node::create();
        n->set_content_size(50, 50);
        n->set_position(static_cast<double>(uniform(600)), static_cast<double>(uniform(600)));
        target->add_child(n, static_cast<int>(uniform(5)) - 2);
        break;
      }
      case 4:
        if (target != scene_) target->remove_from_parent(uniform(2) == 0);
        break;
      case 5:
        target->set_local_z_order(static_cast<int>(uniform(5)) - 2);
        break;
      case 6: {
        // A sequence whose callback makes another change.
        target->run_action(Sequence::create({MoveBy::create(0.05 * static_cast<double>(uniform(4)), {5, 0}),
                                             CallFunc::create([this] { mutate(); }),
                                             FadeTo::create(0.1, 100)}));
        break;
      }
      case 7:
        if (uniform(3) == 0) target->run_action(Sequence::create({DelayTime::create(0.1), RemoveSelf::create()}));
        break;
      case 8:
        target->schedule_once([this](double) { mutate(); }, "once" + std::to_string(uniform(3)),
                              0.05 * static_cast<double>(uniform(4)));
        break;
      case 9:
        // A repeating timer, and a per-frame update through the same callback path.
        target->schedule([this](double) {
          if (uniform(4) == 0) mutate();
        }, "tick", 0.1);
        target->schedule([this](double) {
          if (uniform(20) == 0) mutate();
        }, "frame", 0);
        break;
      case 10: {
        auto l = TouchListener::create();
        l->set_swallow_touches(uniform(2) == 0);
        l->on_began = [this](const Touch&) {
          mutate();
          return uniform(2) == 0;
        };
        l->on_ended = [this](const Touch&) { mutate(); };
        director().touch_dispatcher().add_listener(l, target.get());
        listeners_.push_back(l);  // kept, so that removed nodes' listeners outlive them
        break;
      }
      default:
        if (uniform(2) == 0) {
          target->stop_all_actions();
        } else {
          target->unschedule_all();
        }
    }
  }

  // Distinct nodes that the kept listeners are still bound to.
  size_t nodes_with_listeners() const {
    std::set<const Node*> nodes;
    for (const TouchListenerPtr& l : listeners_) {
      if (l->node()) nodes.insert(l->node());
    }
    return nodes.size();
  }

  size_t uniform(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

 private:
  ScenePtr scene_;
  std::mt19937 rng_;
  std::vector<TouchListenerPtr> listeners_;
};

// What the tree itself holds; every node alive is in the tree (nothing else keeps one), so the
// engine's totals must match it exactly.
struct Totals {
  size_t nodes = 0, actions = 0, timers = 0, listeners = 0;
};

void tally(const Node& n, Totals& t) {
  ++t.nodes;
  t.actions += n.running_action_count();
  for (const char* key : {"once0", "once1", "once2", "tick", "frame"}) t.timers += n.is_scheduled(key) ? 1 : 0;
  t.listeners += director().touch_dispatcher().has_listeners_for(&n) ? 1 : 0;
  for (const NodePtr& c : n.children()) {
    EXPECT_EQ(c->parent(), &n);
    EXPECT_TRUE(c->is_running());
    tally(*c, t);
  }
  for (size_t i = 1; i < n.children().size(); ++i) {
    const Node& a = *n.children()[i - 1];
    const Node& b = *n.children()[i];
    EXPECT_TRUE(a.local_z_order() < b.local_z_order() ||
                (a.local_z_order() == b.local_z_order() && a.order_of_arrival() < b.order_of_arrival()));
  }
}

using ChurnCore = testing::SceneTest;

TEST_F(ChurnCore, RandomChangesFromEveryKindOfCallback) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    director().reset();
    scene = Scene::create();
    director().run_with_scene(scene);
    Churn churn(scene, seed);
    for (int i = 0; i < 40; ++i) churn.mutate();
    for (int frame = 0; frame < 300; ++frame) {
      churn.mutate();
      if (frame % 7 == 0) {
        double x = static_cast<double>(churn.uniform(650)), y = static_cast<double>(churn.uniform(650));
        director().touch_dispatcher().touch_began(x, y);
        director().touch_dispatcher().touch_moved(x + 3, y);
        director().touch_dispatcher().touch_ended(x + 3, y);
      }
      director().step(1.0 / 30);
      director().visit([](const VisitState&) {});
      Totals t;
      tally(*scene, t);
      ASSERT_EQ(director().action_manager().total_action_count(), t.actions) << "frame " << frame;
      ASSERT_EQ(director().scheduler().timer_count(), t.timers) << "frame " << frame;
      ASSERT_EQ(churn.nodes_with_listeners(), t.listeners) << "frame " << frame;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace engine
