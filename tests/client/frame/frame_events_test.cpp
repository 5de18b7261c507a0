// Named events and the one-second clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/src/tools/frame_event_switch.h"
#include "client/frame/src/tools/frame_update_clock.h"

namespace client {
namespace {

using Json = engine::Json;

// One counter serves all names, so "a" holds ids 0 and 2 while "b" holds 1. Removal needs both the
// right name and the right id.
TEST(FrameEventSwitch, IdsCountAcrossEventsAndUnknownNamesDoNothing) {
  frame_event_switch events;
  events.init();
  EXPECT_EQ(events.add_event_listen("a", [](const Json&, const Json&) { return std::nullopt; }), 0);
  EXPECT_EQ(events.add_event_listen("b", [](const Json&, const Json&) { return std::nullopt; }), 1);
  EXPECT_EQ(events.add_event_listen("a", [](const Json&, const Json&) { return std::nullopt; }), 2);
  // Neither raising nor deleting under an unknown name may create an entry for it, which the list
  // of names then confirms.
  events.call_event("never_listened", 1);
  events.delete_event_listen("never_listened", 0);
  EXPECT_EQ(events.event_names(), (std::vector<std::string>{"a", "b"}));
  // An id of another event removes nothing.
  events.delete_event_listen("a", 1);
  EXPECT_EQ(events.listener_count("a"), 2u);
  EXPECT_EQ(events.listener_count("b"), 1u);
  events.delete_event_listen("a", 0);
  EXPECT_EQ(events.listener_count("a"), 1u);
  EXPECT_EQ(events.event_names().size(), 2u);
}

// A listener's return value decides whether it stays: -1 removes it once the call is over, while 0
// or no value keeps it. Listeners run in the order they were added, and a parameter left out
// arrives as null.
TEST(FrameEventSwitch, MinusOneRemovesAfterTheCallAndParamIsPassed) {
  frame_event_switch events;
  std::vector<std::string> calls;
  events.add_event_listen("e", [&](const Json& data, const Json& param) {
    calls.push_back("once:" + data.dump() + ":" + param.dump());
    return -1;
  }, "p");
  events.add_event_listen("e", [&](const Json& data, const Json& param) {
    calls.push_back("stay:" + data.dump() + ":" + param.dump());
    return 0;
  });
  events.add_event_listen("e", nullptr);  // no callback: dropped at the first raising, uncalled
  events.call_event("e", 7);
  events.call_event("e", 8);
  EXPECT_EQ(calls, (std::vector<std::string>{"once:7:\"p\"", "stay:7:null", "stay:8:null"}));
  EXPECT_EQ(events.listener_count("e"), 1u);
}

// Changes made during a raising take effect differently: a removal at once, so the third listener
// is skipped, and an addition only from the next raising.
TEST(FrameEventSwitch, ListenersChangingTheListDuringARaise) {
  frame_event_switch events;
  std::vector<std::string> calls;
  // Declared before the listeners, which capture them by reference. The ids are known only after
  // add_event_listen returns, yet the first listener needs both when it runs.
  int64_t self_id = -1;
  int64_t victim_id = -1;
  // The first removes itself and the third; the second adds a listener; the added one waits for the
  // next raising and the removed one is not called.
  self_id = events.add_event_listen("e", [&](const Json&, const Json&) {
    calls.push_back("first");
    events.delete_event_listen("e", self_id);
    events.delete_event_listen("e", victim_id);
    return std::nullopt;
  });
  events.add_event_listen("e", [&](const Json&, const Json&) {
    calls.push_back("second");
    // The guard counts the calls so far: it is 2 in the first raising and, after the clear, 1 in
    // the second, so a listener is added both times. The one added in the second raising waits as
    // well, hence a single "added" in the result.
    if (calls.size() < 3) {
      events.add_event_listen("e", [&](const Json&, const Json&) {
        calls.push_back("added");
        return std::nullopt;
      });
    }
    return std::nullopt;
  });
  victim_id = events.add_event_listen("e", [&](const Json&, const Json&) {
    calls.push_back("victim");
    return std::nullopt;
  });
  events.call_event("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  events.call_event("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

// A frame gives at most one tick and keeps the rest. The stall of 3.2 ticks once and keeps 2.2;
// the next frames reach 2.21 and 1.22, tick and leave 0.22; the last brings it to 0.23 without a
// tick.
TEST(FrameUpdateClock, TicksOncePerSecondAtMostOncePerFrameCarryingTheSurplus) {
  struct Case {
    const char* name;
    std::vector<double> frames;
    std::vector<int> ticks_after;  // ticks seen after each frame
    double rest;
  };
  const std::vector<Case> cases = {
      {"three frames of 0.4", {0.4, 0.4, 0.4}, {0, 0, 1}, 0.2},
      {"stall of 3.2 then small frames", {3.2, 0.01, 0.01, 0.01}, {1, 2, 3, 3}, 0.23},
      {"exactly one second", {1.0}, {1}, 0.0},
  };
  for (const auto& c : cases) {
    frame_update_clock_core clock;
    clock.init();
    int ticks = 0;
    auto id = clock.add_callbcak([&](const Json&) { ++ticks; });
    ASSERT_TRUE(id.has_value());
    for (size_t i = 0; i < c.frames.size(); ++i) {
      clock.tick(c.frames[i]);
      EXPECT_EQ(ticks, c.ticks_after[i]) << c.name << " frame " << i;
    }
    // Compared with a tolerance, since sums such as 0.4 + 0.4 + 0.4 are not exact in binary.
    EXPECT_NEAR(clock.timer(), c.rest, 1e-9) << c.name;
  }
}

// A null callback gets no id and is not counted. Ids start at 1 here, unlike the event ids, which
// start at 0.
TEST(FrameUpdateClock, CallbackIdsRemovalAndStop) {
  frame_update_clock_core clock;
  clock.init();
  EXPECT_FALSE(clock.add_callbcak(nullptr).has_value());
  EXPECT_EQ(clock.callback_count(), 0u);
  std::vector<std::string> calls;
  // Captured by reference in the first callback and filled in only after it was added, so it holds
  // the id by the time the clock ticks.
  std::optional<int64_t> second;
  auto first = clock.add_callbcak([&](const Json& param) {
    calls.push_back("first:" + param.get<std::string>());
    clock.delete_callback(second);  // removes the next one before its turn
  }, "x");
  second = clock.add_callbcak([&](const Json&) { calls.push_back("second"); });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // An empty id and one never given out are both ignored.
  clock.delete_callback(std::nullopt);
  clock.delete_callback(99);
  clock.tick(1.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:x"}));
  // After destroy, even five seconds of time call nobody.
  clock.destroy();
  clock.tick(5.0);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace client
