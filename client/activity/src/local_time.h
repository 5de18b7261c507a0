#pragma once
// The activity's one clock and the day, week and month marks worked out from it in the
// device's local time zone.
#include <cstdint>
#include <functional>

namespace activity {

// Seconds since the epoch. Tests inject their own; the module's default reads the system time.
using Clock = std::function<int64_t()>;
Clock system_clock();

// The clock a loaded module is made with: the system clock unless a test or the simulated host
// set another before loading. An empty clock restores the system clock.
Clock module_clock();
void set_module_clock(Clock clock);

struct TimeMarks {
  int64_t now = 0;
  int64_t default_end = 2145888000;  // first second of 2038 at UTC+8
  int64_t day_start = 0;
  int64_t day_end = 0;  // last second of today
  int64_t week_start = 0;  // 00:00:00 of this week's Monday
  int64_t week_end = 0;  // first second of next Monday
  int64_t month_start = 0;
  int64_t month_end = 0;  // first second of next month
};

TimeMarks time_marks(int64_t now);

}  // namespace activity
