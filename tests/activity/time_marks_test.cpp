/*
 * Checks how time_marks() turns one moment into the bounds of its local day, week and month. Each
 * case gives a moment and the marks expected for it, at the edges of a week, a month, a year and a
 * leap February.
 */
#include "client/activity/src/local_time.h"
#include "tests/activity/fixture.h"

namespace activity_test {
namespace {

class TimeMarks : public ActivityTest {};

TEST_F(TimeMarks, DayWeekAndMonthMarksInLocalTime) {
  // Weeks begin on Monday, so Sunday 2027-01-03 belongs to the week of 2026-12-28 although its
  // month is January.
  struct Case {
    const char* name;
    int64_t at;
    int64_t day_start, week_start, month_start, month_end;
  } cases[] = {
      // 2026-12-30 is a Wednesday; December runs into January of the next year.
      {"wednesday", local(2026, 12, 30, 10), local(2026, 12, 30), local(2026, 12, 28), local(2026, 12, 1),
       local(2027, 1, 1)},
      {"monday first second", local(2026, 12, 28), local(2026, 12, 28), local(2026, 12, 28), local(2026, 12, 1),
       local(2027, 1, 1)},
      {"sunday last second", local(2027, 1, 3, 23, 59, 59), local(2027, 1, 3), local(2026, 12, 28),
       local(2027, 1, 1), local(2027, 2, 1)},
      {"leap february", local(2028, 2, 29, 12), local(2028, 2, 29), local(2028, 2, 28), local(2028, 2, 1),
       local(2028, 3, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    activity::TimeMarks m = activity::time_marks(c.at);
    EXPECT_EQ(m.now, c.at);
    EXPECT_EQ(m.day_start, c.day_start);
    // The day's end is its last second, while the week's and the month's ends are the first second
    // of the next one.
    EXPECT_EQ(m.day_end, c.day_start + 86399);
    EXPECT_EQ(m.week_start, c.week_start);
    EXPECT_EQ(m.week_end, c.week_start + 7 * 86400);
    EXPECT_EQ(m.month_start, c.month_start);
    EXPECT_EQ(m.month_end, c.month_end);
    EXPECT_EQ(m.default_end, 2145888000);
  }
  // The zone is the device's: day marks fall on local, not UTC, midnight.
  EXPECT_EQ(local(2026, 12, 30) % 86400, 16 * 3600);
  EXPECT_EQ(local(2038, 1, 1), 2145888000);
}

}  // namespace
}  // namespace activity_test
