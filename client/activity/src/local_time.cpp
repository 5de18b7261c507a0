/*
 * Turns one reading in epoch seconds into the day, week and month marks of the local time zone,
 * and holds the replaceable module clock. time_marks splits the time into local fields, sets them
 * to each boundary and converts them back with mktime; the week marks are counted in seconds from
 * the start of the day. A conversion that fails raises a runtime error.
 */
#include "client/activity/src/local_time.h"

#include <ctime>

#include "engine/error.h"

namespace activity {

Clock system_clock() {
  return [] { return static_cast<int64_t>(std::time(nullptr)); };
}

namespace {
Clock& module_clock_slot() {
  static Clock clock;
  return clock;
}
}  // namespace

Clock module_clock() { return module_clock_slot() ? module_clock_slot() : system_clock(); }
void set_module_clock(Clock clock) { module_clock_slot() = std::move(clock); }

namespace {

std::tm local_tm(int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  if (!localtime_r(&tt, &tm)) throw engine::RuntimeError("local time of " + std::to_string(t) + " unknown");
  return tm;
}

int64_t local_epoch(std::tm tm) {
  tm.tm_isdst = -1;  // let the zone decide, so marks stay right across a daylight-saving change
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) throw engine::RuntimeError("local time out of range");
  return static_cast<int64_t>(t);
}

}  // namespace

TimeMarks time_marks(int64_t now) {
  TimeMarks m;
  m.now = now;
  std::tm tm = local_tm(now);

  std::tm day = tm;
  day.tm_hour = day.tm_min = day.tm_sec = 0;
  m.day_start = local_epoch(day);
  std::tm last = tm;
  last.tm_hour = 23;
  last.tm_min = last.tm_sec = 59;
  m.day_end = local_epoch(last);

  // tm_wday counts from Sunday as 0. On a Wednesday weekday is 3, so week_start lies 2 * 86400
  // seconds before day_start.
  int weekday = tm.tm_wday == 0 ? 7 : tm.tm_wday;  // Monday 1 .. Sunday 7
  m.week_start = m.day_start - static_cast<int64_t>(weekday - 1) * 86400;
  m.week_end = m.week_start + 7 * 86400;

  std::tm month = day;
  month.tm_mday = 1;
  m.month_start = local_epoch(month);
  month.tm_mon += 1;  // mktime carries December into January
  m.month_end = local_epoch(month);
  return m;
}

}  // namespace activity
