// The table clock: the host's hour and minute on the table, the host's clock read again only when
// the shown text can change (at its next whole second), at every frame when it gives no
// milliseconds, and a frame without a clock skipped.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/src/game/game_layer.h"
#include "engine/label.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

class TableClock : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    state().clock_wait = 0;  // the next frame reads the clock
  }
  // The host's clock from now on.
  void clock(int hour, int minute, int second, std::optional<int> millisecond) {
    Json t{{"year", 2026}, {"month", 12}, {"day", 31}, {"week", 4}, {"hour", hour}, {"minute", minute}, {"second", second}};
    if (millisecond) t["millisecond"] = *millisecond;
    const std::string text = t.dump();
    h->host().get_current_time = [text] { return text; };
  }
  std::string shown() { return state().label_time->string(); }
  static constexpr double kFrame = 1 / 60.0;
};

TEST_F(TableClock, ReadsTheHostAgainAtItsNextWholeSecond) {
  clock(9, 59, 59, 600);
  advance(kFrame);
  EXPECT_EQ(shown(), "09:59");
  // 0.4 s to the host's next second: not read before it, read at the frame that reaches it.
  clock(10, 0, 0, 0);
  advance(0.3);
  EXPECT_EQ(shown(), "09:59");
  advance(0.2);
  EXPECT_EQ(shown(), "10:00");
  // A clock set back shows within the second.
  clock(8, 30, 0, 0);
  advance(0.5);
  EXPECT_EQ(shown(), "10:00");
  advance(0.6);
  EXPECT_EQ(shown(), "08:30");
}

TEST_F(TableClock, WithoutMillisecondsItReadsEveryFrameAndWithoutAClockItSkips) {
  clock(21, 5, 0, std::nullopt);
  advance(kFrame);
  EXPECT_EQ(shown(), "21:05");
  clock(21, 6, 0, std::nullopt);
  advance(kFrame);
  EXPECT_EQ(shown(), "21:06");
  // A clock that is no time (no year) leaves the text, and is asked again at the next frame.
  h->host().get_current_time = [] { return std::string("{}"); };
  advance(3 * kFrame);
  EXPECT_EQ(shown(), "21:06");
  clock(7, 0, 0, 999);
  advance(kFrame);
  EXPECT_EQ(shown(), "07:00");
}

}  // namespace
}  // namespace client::testing
