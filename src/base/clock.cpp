#include "base/clock.h"

#include <algorithm>
#include <ctime>

namespace velarion {
namespace {

namespace chrono = std::chrono;

chrono::minutes OffsetAt(DateTime utc) {
  const std::time_t moment = utc.time_since_epoch().count();
  std::tm local{};
  ::localtime_r(&moment, &local);
  return chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace

DateTime SystemClock::UtcNow() const {
  return chrono::floor<chrono::seconds>(chrono::system_clock::now());
}

// Standard time is the lesser of the year's winter and summer offsets, in either hemisphere. The
// zone database's own mark would not do: it calls Irish winter time a negative daylight saving.
ZoneOffset SystemClock::ZoneAt(DateTime utc) const {
  ::tzset();
  const chrono::year year(ToCivil(utc).year);
  const chrono::minutes total = OffsetAt(utc);
  const chrono::minutes standard = std::min({total, OffsetAt(chrono::sys_days(year / 1 / 15)),
                                             OffsetAt(chrono::sys_days(year / 7 / 15))});
  return {.standard = standard, .daylight = total - standard};
}

}  // namespace velarion
