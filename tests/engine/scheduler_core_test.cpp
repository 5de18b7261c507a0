// Timers and per-frame updates on the virtual clock, the order of work within a frame, and
// work bound to nodes that leave or die.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/error.h"

#include "tests/engine/core_fixture.h"

namespace engine {
namespace {

using SchedulerCore = testing::NodeTest;

TEST_F(SchedulerCore, TimersFireOnTheirInstants) {
  std::vector<double> tick, once, counted;
  node->schedule([&](double) { tick.push_back(director().time()); }, "tick", 0.1);
  node->schedule_once([&](double) { once.push_back(director().time()); }, "once", 2.0);
  // First after the delay, then every interval, two repeats: three calls.
  node->schedule([&](double) { counted.push_back(director().time()); }, "counted", 1.0, 2, 0.5);

  steps(4, 0.05);  // t = 0.2
  ASSERT_EQ(tick.size(), 2u);
  EXPECT_NEAR(tick[0], 0.1, 1e-12);
  EXPECT_NEAR(tick[1], 0.2, 1e-12);
  // A frame covering several intervals fires once for each; the remainder carries over.
  director().step(0.35);  // t = 0.55
  EXPECT_EQ(tick.size(), 5u);
  director().step(0.05);  // t = 0.6
  EXPECT_EQ(tick.size(), 6u);
  steps(14, 0.1);  // t = 2.0
  EXPECT_EQ(tick.size(), 20u);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_NEAR(once[0], 2.0, 1e-9);
  EXPECT_FALSE(node->is_scheduled("once"));
  steps(20, 0.1);  // t = 4.0
  EXPECT_EQ(once.size(), 1u);
  ASSERT_EQ(counted.size(), 3u);
  EXPECT_NEAR(counted[0], 0.55, 1e-9);  // the first frame at or after 0.5
  EXPECT_NEAR(counted[1], 1.5, 1e-9);   // the cadence holds: the late first call does not shift it
  EXPECT_NEAR(counted[2], 2.5, 1e-9);
  EXPECT_FALSE(node->is_scheduled("counted"));

  // Same key replaces; unschedule stops.
  int a = 0, b = 0;
  node->schedule([&](double) { ++a; }, "k", 1.0);
  node->schedule([&](double) { ++b; }, "k", 1.0);
  director().step(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  node->unschedule("k");
  director().step(1);
  EXPECT_EQ(b, 1);
}

TEST_F(SchedulerCore, OrderWithinAFrame) {
  std::vector<std::string> log;
  struct Updater : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(double) override { log->push_back(name); }
  };
  auto late = std::make_shared<Updater>();
  late->log = &log;
  late->name = "update+5";
  auto early = std::make_shared<Updater>();
  early->log = &log;
  early->name = "update-5";
  scene->add_child(late);
  scene->add_child(early);
  node->schedule([&](double) { log.push_back("timer"); }, "t", 0);
  late->schedule_update(5);
  early->schedule_update(-5);
  node->run_action(CallFunc::create([&] { log.push_back("action"); }));
  director().step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"action", "update-5", "update+5", "timer"}));

  // Work added during a frame starts in the next one.
  log.clear();
  node->schedule_once([&](double) {
    log.push_back("once");
    early->schedule_update(-10);  // rescheduled: same target, new priority
    node->schedule([&](double) { log.push_back("new timer"); }, "n", 0);
    node->run_action(CallFunc::create([&] { log.push_back("new action"); }));
  }, "o", 0);
  director().step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"update-5", "update+5", "timer", "once"}));
  log.clear();
  director().step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"new action", "update-5", "update+5", "timer", "new timer"}));
}

TEST_F(SchedulerCore, UnscheduledWorkNeverRunsAgainEvenInTheSameFrame) {
  std::vector<std::string> log;
  NodePtr other = Node::create();
  scene->add_child(other);
  node->schedule([&](double) {
    log.push_back("killer");
    node->unschedule("killer");
    other->unschedule("victim");
  }, "killer", 0.5);
  other->schedule([&](double) { log.push_back("victim"); }, "victim", 0.5);
  steps(3, 0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
  EXPECT_EQ(director().scheduler().timer_count(), 0u);
}

TEST_F(SchedulerCore, WorkOfNodesThatLeaveOrDie) {
  int updates = 0, ticks = 0;
  struct Counter : Node {
    int* n = nullptr;
    void update(double) override { ++*n; }
  };
  {
    auto counter = std::make_shared<Counter>();
    counter->n = &updates;
    counter->schedule_update();
    counter->schedule([&](double) { ++ticks; }, "tick", 0.1);
    // Off the scene: waits.
    director().step(0.1);
    EXPECT_EQ(updates, 0);
    scene->add_child(counter);
    director().step(0.1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ticks, 1);
    // Removed without cleanup: paused; back on the scene: resumed.
    counter->remove_from_parent(false);
    director().step(0.1);
    EXPECT_EQ(updates, 1);
    scene->add_child(counter);
    director().step(0.1);
    EXPECT_EQ(updates, 2);
    // Removed with cleanup: gone for good.
    counter->remove_from_parent();
    scene->add_child(counter);
    director().step(0.1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ticks, 2);
    counter->schedule([&](double) { ++ticks; }, "tick", 0.1);
    counter->remove_from_parent(false);  // keeps its timer, paused
    EXPECT_EQ(director().scheduler().timer_count(), 1u);
  }
  // Destroyed: its timer is gone with it.
  EXPECT_EQ(director().scheduler().timer_count(), 0u);

  // A timer whose callback destroys its own node.
  NodePtr doomed = Node::create();
  scene->add_child(doomed);
  std::weak_ptr<Node> watch = doomed;
  int calls = 0;
  doomed->schedule([&, raw = doomed.get()](double) {
    ++calls;
    raw->remove_from_parent();
  }, "suicide", 0.1);
  doomed.reset();
  steps(5, 0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(watch.expired());
  // And an update that removes a node whose update would come later in the frame.
  auto victim = std::make_shared<Counter>();
  int victim_updates = 0;
  victim->n = &victim_updates;
  struct Remover : Node {
    std::weak_ptr<Node> target;
    void update(double) override {
      if (auto t = target.lock()) t->remove_from_parent();
    }
  };
  auto remover = std::make_shared<Remover>();
  remover->target = victim;
  scene->add_child(remover);
  scene->add_child(victim);
  remover->schedule_update(0);
  victim->schedule_update(1);
  victim.reset();
  steps(3, 0.1);
  EXPECT_EQ(victim_updates, 0);
}

// Callbacks that own the last handle of a node with work of its own: dropping the callback
// destroys the node, which unschedules its work while the engine is tidying up.
TEST_F(SchedulerCore, CallbacksThatOwnNodesWithWork) {
  int owned_ticks = 0, owned_moves = 0;
  auto make_owned = [&] {
    NodePtr owned = Node::create();
    scene->add_child(owned);
    owned->schedule([&](double) { ++owned_ticks; }, "tick", 0.1);
    owned->run_action(RepeatForever::create(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++owned_moves; })})));
    owned->remove_from_parent(false);  // held by the callback alone from now on
    scene->add_child(owned);
    return owned;
  };
  {
    NodePtr owned = make_owned();
    scene->remove_child(owned, false);
    node->schedule_once([owned](double) {}, "one-shot", 0.1);  // dropped after it runs
  }
  {
    NodePtr owned = make_owned();
    scene->remove_child(owned, false);
    node->schedule([owned](double) {}, "kept", 1.0);
  }
  {
    NodePtr owned = make_owned();
    scene->remove_child(owned, false);
    node->run_action(Sequence::create({DelayTime::create(5), CallFunc::create([owned] {})}));
  }
  EXPECT_EQ(director().scheduler().timer_count(), 5u);
  director().step(0.1);  // the one-shot runs and goes, and its node with it
  EXPECT_EQ(director().scheduler().timer_count(), 3u);
  node->unschedule("kept");  // outside a frame
  EXPECT_EQ(director().scheduler().timer_count(), 1u);
  node->stop_all_actions();  // drops the sequence whose callback owns the third node
  EXPECT_EQ(director().action_manager().total_action_count(), 0u);
  EXPECT_EQ(director().scheduler().timer_count(), 0u);
  owned_ticks = owned_moves = 0;
  steps(3, 0.1);
  EXPECT_EQ(owned_ticks, 0);
  EXPECT_EQ(owned_moves, 0);
  // The director's reset tears down whatever is left the same way.
  node->schedule([keep = make_owned()](double) {}, "last", 1.0);
  director().reset();
  EXPECT_EQ(director().scheduler().timer_count(), 0u);
  EXPECT_EQ(director().action_manager().total_action_count(), 0u);
}

TEST_F(SchedulerCore, DirectorClockAndSizes) {
  director().advance(1.0, 0.3);
  EXPECT_NEAR(director().time(), 1.0, 1e-12);
  EXPECT_EQ(director().frame_count(), 4u);
  director().step(-1);
  EXPECT_NEAR(director().time(), 1.0, 1e-12);
  EXPECT_EQ(director().visible_size(), Size(1334, 750));
  director().set_window_size(2340, 1080);
  EXPECT_NEAR(director().visible_size().width, 1625, 1e-9);
  EXPECT_EQ(director().visible_size().height, 750);
  director().reset();
  EXPECT_EQ(director().time(), 0);
  EXPECT_EQ(director().visible_size(), Size(1334, 750));
  EXPECT_EQ(director().running_scene(), nullptr);
}

// A screen the host reports outside 1 to 100,000 points a side is refused with the runtime error,
// and the size stays as it was: nothing downstream multiplies an absurd size.
TEST_F(SchedulerCore, AnAbsurdScreenIsRefused) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const std::pair<double, double> bad[] = {{0, 750},   {1334, 0},  {-1334, 750}, {0.5, 750}, {100001, 750},
                                           {1e300, 1e299}, {inf, 750}, {1334, nan}, {nan, nan}};
  for (const auto& [w, h] : bad) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    director().set_visible_size(1000, 750);
    try {
      director().set_visible_size(w, h);
      ADD_FAILURE() << "taken";
    } catch (const RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find("screen"), std::string::npos) << e.what();
    }
    EXPECT_EQ(director().visible_size(), Size(1000, 750));
    EXPECT_THROW(director().set_window_size(w, h), RuntimeError);
    EXPECT_EQ(director().visible_size(), Size(1000, 750));
  }
  // A window whose aspect would make the width absurd.
  EXPECT_THROW(director().set_window_size(100000, 1), RuntimeError);
  EXPECT_EQ(director().visible_size(), Size(1000, 750));
  for (const auto& [w, h] : {std::pair{1.0, 1.0}, {100000.0, 100000.0}, {1334.0, 750.0}}) {
    director().set_visible_size(w, h);
    EXPECT_EQ(director().visible_size(), Size(w, h));
  }
}

}  // namespace
}  // namespace engine
