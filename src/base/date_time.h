#pragma once

#include <chrono>
#include <optional>

namespace velarion {

// What a clock shows, in whole seconds. It carries no zone: the name or comment of each value
// says whose clock it is (UTC, the camera's, the computer's).
using DateTime = std::chrono::sys_seconds;

struct CivilTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CivilTime&) const = default;
};

// Empty when the date or the time does not exist, or the year lies outside 1 to 9999.
std::optional<DateTime> MakeDateTime(const CivilTime& time);

CivilTime ToCivil(DateTime time);

constexpr std::chrono::sys_days DayOf(DateTime time) {
  return std::chrono::floor<std::chrono::days>(time);
}
constexpr std::chrono::seconds TimeOfDay(DateTime time) { return time - DayOf(time); }

// Calendar months: 31 January plus one month is the last day of February.
DateTime AddMonths(DateTime time, int months);

}  // namespace velarion
