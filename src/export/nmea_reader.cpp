/*
 * Reads NMEA text in one pass, line by line. A GGA sentence just updates the altitude, and an RMC
 * sentence makes a point with the altitude known so far, which is 0 before the first GGA. What
 * follows the asterisk is cut off before the fields are split.
 */
#include "export/nmea_reader.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

using Fields = std::vector<std::string_view>;

// The highest index read is 9, so a line with fewer fields is skipped before any access.
constexpr size_t kFieldsRead = 10;

// Zero for what no receiver reports.
double Measure(std::string_view field) {
  const double value = ParseNumber(field).value_or(0);
  return std::abs(value) < 100'000 ? value : 0;
}

// From "ddmm.mmmm"; not a number when the field is none.
double Angle(std::string_view field, bool negative) {
  const double value = ParseNumber(field).value_or(NAN);
  // 4723.5 splits into 47 degrees and 23.5 minutes, which makes 47.391667.
  const double degrees = std::trunc(value / 100) + std::fmod(value, 100) / 60;
  return negative ? -degrees : degrees;
}

std::optional<TrackPoint> ReadRmc(const Fields& fields, double altitude) {
  // Fractions of a second are cut off. An unreadable time becomes -1 and so yields second -1,
  // which no valid time has.
  const int time = ParseInteger(fields[1].substr(0, 6)).value_or(-1);
  const int date = ParseInteger(fields[9]).value_or(-1);
  // The date is ddmmyy: 010524 is read as 10524 and gives day 1, month 5 and year 24, so 2024.
  // Years from 80 on count as 19xx.
  const int year = date % 100 + (date % 100 < 80 ? 2000 : 1900);
  const std::optional<DateTime> utc = MakeDateTime(
      {year, date / 100 % 100, date / 10000, time / 10000, time / 100 % 100, time % 100});
  const GeoPoint position{Angle(fields[3], fields[4] == "S"), Angle(fields[5], fields[6] == "W")};
  if (fields[2] != "A" || !utc || !position.IsOnEarth()) return std::nullopt;
  return TrackPoint{*utc, position, altitude, Measure(fields[7])};
}

}  // namespace

TrackGrid ReadNmea(std::string_view text) {
  TrackGrid points;
  double altitude = 0;
  for (const std::string_view line : SplitLines(text)) {
    const Fields fields = Split(line.substr(0, line.find('*')), ',');
    if (fields.size() < kFieldsRead || !line.starts_with('$')) continue;
    // Matching the end of the name accepts any talker prefix, such as GP or GN.
    if (fields[0].ends_with("GGA")) altitude = Measure(fields[9]);
    if (!fields[0].ends_with("RMC")) continue;
    if (const std::optional<TrackPoint> point = ReadRmc(fields, altitude)) points.push_back(*point);
  }
  return points;
}

}  // namespace velarion
