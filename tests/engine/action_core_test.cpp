// Timed actions on the virtual clock: exact instants, composition, eases, stopping, and the
// safety of actions whose node goes away.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/armature_animation.h"
#include "engine/callback.h"
#include "engine/director.h"
#include "engine/error.h"

#include "tests/engine/core_fixture.h"

namespace engine {
namespace {

using ActionCore = testing::NodeTest;

TEST_F(ActionCore, IntervalActionsLandOnExactInstants) {
  node->run_action(MoveTo::create(1.0, {100, 40}));
  director().step(0.25);
  EXPECT_EQ(node->position(), Vec2(25, 10));
  director().step(0.5);
  EXPECT_EQ(node->position(), Vec2(75, 30));
  director().step(0.25);
  EXPECT_EQ(node->position(), Vec2(100, 40));
  EXPECT_EQ(node->running_action_count(), 0u);

  // Ten frames of 0.1 s reach a 1 s action's end state exactly, despite the rounding of the sum.
  node->set_position(0.1, 0.7);
  node->run_action(MoveTo::create(1.0, {0.3, 0.9}));
  node->run_action(ScaleTo::create(1.0, 0.7));
  node->run_action(FadeTo::create(1.0, 10));
  node->run_action(RotateTo::create(1.0, 33.3));
  steps(9, 0.1);
  EXPECT_EQ(node->running_action_count(), 4u);
  director().step(0.1);
  EXPECT_EQ(node->position(), Vec2(0.3, 0.9));
  EXPECT_EQ(node->scale_x(), 0.7);
  EXPECT_EQ(node->opacity(), 10);
  EXPECT_EQ(node->rotation(), 33.3);
  EXPECT_EQ(node->running_action_count(), 0u);
}

struct CurveCase {
  const char* what;
  ActionPtr action;
  double at;            // seconds into the 1 s action
  Vec2 expected;
};

TEST_F(ActionCore, PathsAndEases) {
  const double s45 = std::sin(std::numbers::pi / 4);
  const double back_half = 0.25 * (2.70158 * -0.5 + 1.70158) + 1;  // the back-out curve at 0.5, past 1
  const CurveCase cases[] = {
      {"move by", MoveBy::create(1, {100, -20}), 0.5, {50, -10}},
      {"jump by, mid hop", JumpBy::create(1, {100, 0}, 40, 1), 0.5, {50, 40}},
      {"jump by, quarter of the first of two hops", JumpBy::create(1, {0, 0}, 40, 2), 0.125, {0, 30}},
      {"jump by, at the end", JumpBy::create(1, {100, 10}, 40, 3), 1.0, {100, 10}},
      {"jump to", JumpTo::create(1, {60, 0}, 20, 1), 0.25, {15, 15}},
      // Control points (0,100) and (100,100), end (100,0): at t = 0.5 the curve is at (50, 75).
      {"bezier by", BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}), 0.5, {50, 75}},
      {"bezier to, end", BezierTo::create(1, {{0, 100}, {100, 100}, {100, 0}}), 1.0, {100, 0}},
      {"sine out", EaseSineOut(MoveTo::create(1, {100, 0})), 0.5, {100 * s45, 0}},
      {"sine in", EaseSineIn(MoveTo::create(1, {100, 0})), 0.5, {100 * (1 - s45), 0}},
      {"sine in out", EaseSineInOut(MoveTo::create(1, {100, 0})), 0.25, {100 * (1 - s45) / 2, 0}},
      {"ease in out rate 2", EaseInOut(MoveTo::create(1, {100, 0}), 2), 0.25, {12.5, 0}},
      {"ease in rate 3", EaseIn(MoveTo::create(1, {100, 0}), 3), 0.5, {12.5, 0}},
      {"back out ends exactly", EaseBackOut(MoveTo::create(1, {100, 0})), 1.0, {100, 0}},
      {"back out overshoots", EaseBackOut(MoveTo::create(1, {100, 0})), 0.5, {100 * back_half, 0}},
      {"overshoot through a sequence", EaseBackOut(Sequence::create({MoveBy::create(1, {100, 0})})), 0.5,
       {100 * back_half, 0}},
      {"overshoot through a spawn", EaseBackOut(Spawn::create({MoveBy::create(1, {100, 0}), DelayTime::create(0.5)})),
       0.5, {100 * back_half, 0}},
      {"elastic out ends exactly", EaseElasticOut(MoveTo::create(1, {100, 0})), 1.0, {100, 0}},
      {"bounce out ends exactly", EaseBounceOut(MoveTo::create(1, {100, 0})), 1.0, {100, 0}},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.what);
    node->stop_all_actions();
    node->set_position(0, 0);
    node->run_action(c.action);
    director().step(c.at);
    EXPECT_TRUE(node->position().near(c.expected, 1e-9)) << node->position().x << "," << node->position().y;
  }
}

TEST_F(ActionCore, SequenceCarriesTheRemainderAndCallsBackOnTime) {
  std::vector<double> calls;
  node->run_action(Sequence::create({
      DelayTime::create(0.5),
      CallFunc::create([&] { calls.push_back(director().time()); }),
      MoveBy::create(0.5, {10, 0}),
      CallFunc::create([&](Node* n) { calls.push_back(n->position().x); }),
  }));
  director().step(0.3);
  EXPECT_TRUE(calls.empty());
  director().step(0.3);  // 0.1 s past the delay: the move has a fifth done
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0], 0.6);
  EXPECT_NEAR(node->position().x, 2, 1e-9);
  director().step(0.4);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], 10);
  EXPECT_EQ(node->running_action_count(), 0u);

  // One long frame runs a whole sequence, callbacks in order.
  std::vector<int> order;
  node->run_action(Sequence::create({CallFunc::create([&] { order.push_back(1); }), DelayTime::create(2),
                                     CallFunc::create([&] { order.push_back(2); }), MoveBy::create(1, {5, 0}),
                                     CallFunc::create([&] { order.push_back(3); })}));
  director().step(10);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(node->position().x, 15);
}

TEST_F(ActionCore, SpawnRepeatAndRepeatForever) {
  // A spawn lasts as long as its longest part; "By" moves in it add up.
  node->run_action(Spawn::create({MoveBy::create(1, {100, 0}), MoveBy::create(0.5, {0, 50}),
                                  FadeOut::create(0.5)}));
  director().step(0.5);
  EXPECT_EQ(node->position(), Vec2(50, 50));
  EXPECT_EQ(node->opacity(), 0);
  director().step(0.5);
  EXPECT_EQ(node->position(), Vec2(100, 50));
  EXPECT_EQ(node->running_action_count(), 0u);

  node->set_position(0, 0);
  int rounds = 0;
  node->run_action(Repeat::create(
      Sequence::create({MoveBy::create(0.5, {10, 0}), CallFunc::create([&] { ++rounds; })}), 3));
  director().step(0.75);
  EXPECT_EQ(rounds, 1);
  EXPECT_NEAR(node->position().x, 15, 1e-9);
  director().step(0.75);
  EXPECT_EQ(rounds, 3);
  EXPECT_NEAR(node->position().x, 30, 1e-9);
  EXPECT_EQ(node->running_action_count(), 0u);

  // Forever: a frame that crosses round boundaries keeps the phase; it never finishes.
  node->run_action(RepeatForever::create(RotateBy::create(1, 90)));
  director().step(2.5);
  EXPECT_NEAR(node->rotation(), 225, 1e-9);
  steps(100, 0.1);
  EXPECT_NEAR(node->rotation(), 225 + 900, 1e-6);
  EXPECT_EQ(node->running_action_count(), 1u);

  // Up and back, eased, forever: the shape of a hovering hint.
  NodePtr hint = Node::create();
  scene->add_child(hint);
  ActionPtr up = EaseSineInOut(MoveBy::create(3, {0, 10}));
  hint->run_action(RepeatForever::create(Sequence::create({up, up->reverse()})));
  director().step(3);
  EXPECT_NEAR(hint->position().y, 10, 1e-9);
  director().step(3);
  EXPECT_NEAR(hint->position().y, 0, 1e-9);
}

TEST_F(ActionCore, InstantActionsAndTints) {
  node->run_action(Sequence::create({Hide::create(), DelayTime::create(1), Show::create()}));
  director().step(0.5);
  EXPECT_FALSE(node->is_visible());
  director().step(0.5);
  EXPECT_TRUE(node->is_visible());

  node->run_action(Sequence::create({Place::create({7, 8}), ToggleVisibility::create()}));
  director().step(0);
  EXPECT_EQ(node->position(), Vec2(7, 8));
  EXPECT_FALSE(node->is_visible());
  node->set_visible(true);

  node->set_color({200, 100, 0});
  node->run_action(TintTo::create(1, 0, 200, 100));
  director().step(0.5);
  EXPECT_EQ(node->color(), Color3B(100, 150, 50));
  director().step(0.5);
  node->run_action(TintBy::create(1, 100, 100, -200));
  director().step(1);
  EXPECT_EQ(node->color(), Color3B(100, 255, 0));  // clamped

  node->run_action(Blink::create(1, 2));
  director().step(0.2);
  EXPECT_FALSE(node->is_visible());
  director().step(0.1);
  EXPECT_TRUE(node->is_visible());
  director().step(0.7);
  EXPECT_TRUE(node->is_visible());
}

TEST_F(ActionCore, StopFindAndRunRules) {
  ActionPtr a = node->run_action(MoveBy::create(1, {10, 0}));
  ActionPtr b = MoveBy::create(1, {0, 10});
  b->set_tag(5);
  node->run_action(b);
  EXPECT_EQ(node->action_by_tag(5), b);
  EXPECT_EQ(node->action_by_tag(6), nullptr);
  director().step(0.5);
  node->stop_action_by_tag(5);
  EXPECT_EQ(node->running_action_count(), 1u);
  node->stop_action(a);
  EXPECT_EQ(node->running_action_count(), 0u);
  director().step(0.5);
  EXPECT_EQ(node->position(), Vec2(5, 5));  // stopped actions leave the node as it is

  // An action runs on one node at a time; a clone runs anywhere.
  ActionPtr move = MoveBy::create(1, {1, 0});
  node->run_action(move);
  NodePtr other = Node::create();
  scene->add_child(other);
  EXPECT_THROW(other->run_action(move), RuntimeError);
  other->run_action(move->clone());
  node->stop_all_actions();
  EXPECT_EQ(node->running_action_count(), 0u);
  EXPECT_EQ(other->running_action_count(), 1u);
  // A stopped action may be run again.
  other->run_action(move);
  EXPECT_EQ(other->running_action_count(), 2u);

  EXPECT_THROW(MoveTo::create(1, {0, 0})->reverse(), RuntimeError);
  EXPECT_THROW(Sequence::create({MoveBy::create(1, {1, 1}), nullptr}), RuntimeError);
  EXPECT_THROW(Spawn::create({RepeatForever::create(RotateBy::create(1, 90))}), RuntimeError);
}

TEST_F(ActionCore, ActionsStartedDuringAFrameStartInTheNext) {
  // `later` comes after `node` in the frame's order and already runs an action, so a new
  // action for it lands in a list the frame has still to walk.
  NodePtr later = Node::create();
  scene->add_child(later);
  node->run_action(DelayTime::create(10));
  later->run_action(DelayTime::create(10));
  node->run_action(CallFunc::create([&] {
    later->run_action(MoveBy::create(1, {10, 0}));
    node->run_action(MoveBy::create(1, {10, 0}));
  }));
  director().step(0.5);
  EXPECT_EQ(later->position(), Vec2(0, 0));
  EXPECT_EQ(node->position(), Vec2(0, 0));
  director().step(0.5);
  EXPECT_EQ(later->position(), Vec2(5, 0));
  EXPECT_EQ(node->position(), Vec2(5, 0));
}

TEST_F(ActionCore, ActionsWaitWhileTheNodeIsOffTheScene) {
  NodePtr loose = Node::create();
  loose->run_action(MoveBy::create(1, {10, 0}));
  director().step(0.5);
  EXPECT_EQ(loose->position(), Vec2(0, 0));
  scene->add_child(loose);
  director().step(0.5);
  EXPECT_EQ(loose->position(), Vec2(5, 0));
  // Removed without cleanup: paused, then resumed where it was.
  loose->remove_from_parent(false);
  director().step(0.5);
  EXPECT_EQ(loose->position(), Vec2(5, 0));
  scene->add_child(loose);
  director().step(0.5);
  EXPECT_EQ(loose->position(), Vec2(10, 0));
}

TEST_F(ActionCore, RemovedOrDestroyedNodesNeverRunActionsAgain) {
  // A callback that drops the last owner of its own node: the rest of the sequence never runs
  // and nothing touches the freed node (the sanitizer build checks the latter).
  int after = 0;
  {
    NodePtr doomed = Node::create();
    scene->add_child(doomed);
    doomed->run_action(Sequence::create({DelayTime::create(0.1), RemoveSelf::create(),
                                         CallFunc::create([&] { ++after; }), MoveBy::create(1, {1, 0})}));
    doomed->run_action(MoveBy::create(5, {1, 0}));
  }
  director().step(0.2);
  EXPECT_EQ(scene->child_count(), 1u);
  steps(10, 1);
  EXPECT_EQ(after, 0);

  // A callback that removes two other nodes with running actions, one before it in the frame's
  // order (it has run this frame) and one after it (it must not run any more).
  auto ticker = [&](int& count) {
    return RepeatForever::create(Sequence::create({DelayTime::create(0.1), CallFunc::create([&count] { ++count; })}));
  };
  int ran_first = 0, ran_second = 0;
  NodePtr first = Node::create();
  NodePtr remover = Node::create();
  NodePtr second = Node::create();
  for (const NodePtr& n : {first, remover, second}) scene->add_child(n);
  std::weak_ptr<Node> watch_first = first, watch_second = second;
  first->run_action(ticker(ran_first));
  remover->run_action(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] {
    scene->remove_child(watch_first.lock());
    scene->remove_child(watch_second.lock());
  })}));
  second->run_action(ticker(ran_second));
  first.reset();
  second.reset();
  director().step(0.1);
  EXPECT_TRUE(watch_first.expired());
  EXPECT_TRUE(watch_second.expired());
  steps(5, 0.1);
  EXPECT_EQ(ran_first, 1);
  EXPECT_EQ(ran_second, 0);
  EXPECT_EQ(director().action_manager().total_action_count(), 0u);

  // Removal with cleanup stops the actions of the whole subtree for good.
  NodePtr parent = Node::create();
  NodePtr child = Node::create();
  parent->add_child(child);
  scene->add_child(parent);
  child->run_action(MoveBy::create(1, {10, 0}));
  parent->remove_from_parent();
  scene->add_child(parent);
  director().step(1);
  EXPECT_EQ(child->position(), Vec2(0, 0));
}

TEST_F(ActionCore, CallbacksGoThroughTheGuard) {
  std::vector<std::string> caught;
  set_callback_guard([&](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      caught.push_back(e.what());
    }
  });
  bool later = false;
  node->run_action(Sequence::create({CallFunc::create([] { throw RuntimeError("boom"); }),
                                     MoveBy::create(1, {10, 0}), CallFunc::create([&] { later = true; })}));
  director().step(1);
  EXPECT_EQ(caught, (std::vector<std::string>{"boom"}));
  EXPECT_TRUE(later);
  EXPECT_EQ(node->position(), Vec2(10, 0));

  // Without a guard the error reaches the caller of step(), and the engine stays usable.
  set_callback_guard(nullptr);
  node->run_action(CallFunc::create([] { throw RuntimeError("loose"); }));
  EXPECT_THROW(director().step(0.1), RuntimeError);
  node->run_action(MoveBy::create(1, {10, 0}));
  director().step(1);
  EXPECT_EQ(node->position(), Vec2(20, 0));
}

// Durations too short for the clock to tell from none, or no number at all, run once a frame
// instead of counting rounds for ever.
TEST_F(ActionCore, WorkShorterThanTheClockCanTellRunsOnceAFrame) {
  int rounds = 0, ticks = 0;
  node->run_action(RepeatForever::create(
      Sequence::create({DelayTime::create(1e-12), CallFunc::create([&] { ++rounds; })})));
  node->schedule([&](double) { ++ticks; }, "tiny", 1e-12);
  node->run_action(MoveBy::create(std::nan(""), {5, 0}));
  steps(3, 1.0 / 60);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(node->position(), Vec2(5, 0));

  auto data = std::make_shared<ArmatureData>();
  data->movements.push_back(MovementData{"spin", 0, 1e-12, true});
  ArmatureAnimation spin(data);
  int loops = 0;
  spin.set_movement_event_call_func([&](Armature*, MovementEventType t, const std::string&) {
    loops += t == MovementEventType::loop_complete;
  });
  spin.play("spin");
  for (int i = 0; i < 3; ++i) spin.update(1.0 / 60);
  EXPECT_TRUE(spin.is_playing());
  EXPECT_EQ(loops, 0);
}

}  // namespace
}  // namespace engine
