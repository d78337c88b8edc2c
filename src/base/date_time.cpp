/*
 * Converts between calendar fields and a count of seconds since 1970 by calendar arithmetic alone,
 * with no zone consulted.
 */
#include "base/date_time.h"

namespace velarion {

namespace chrono = std::chrono;

std::optional<DateTime> MakeDateTime(const CivilTime& time) {
  // The plain ints are checked first because chrono keeps month and day in narrow unsigned types,
  // where a large value could turn into a valid one.
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  // 31 April passes the ranges above and is turned away here.
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
         chrono::seconds(time.second);
}

CivilTime ToCivil(DateTime time) {
  // Rounds towards the past, so the seconds within the day stay at 0 to 86399 before 1970 too: -1
  // gives 31 December 1969, 23:59:59.
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  const auto seconds = static_cast<int>((time - day).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

DateTime AddMonths(DateTime time, int months) {
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  chrono::year_month_day date = chrono::year_month_day(day) + chrono::months(months);
  // The sum keeps the day number, so 31 March less one month is first 31 February, then the 28th
  // or 29th.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return chrono::sys_days(date) + (time - day);
}

}  // namespace velarion
