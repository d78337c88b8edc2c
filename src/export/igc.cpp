/*
 * Writes a header with the date of the first point, then one B record for each point. A B record
 * holds the time of day without a date, so WriteIgc compares each point's day with that of the
 * point before and names a new day ahead of its first fix. The track must have a point, since the
 * header reads the first one.
 */
#include "export/igc.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "track/line_buffer.h"
#include "track/track.h"

namespace velarion {
namespace {

std::string DateField(DateTime utc) {
  const CivilTime day = ToCivil(utc);
  // 1 May 2024 becomes 010524.
  return fmt::format("{:02}{:02}{:02}", day.day, day.month, day.year % 100);
}

// Degrees, thousandths of a minute and the hemisphere.
void AddAngle(LineBuffer& line, double degrees, size_t degree_digits, std::string_view letters) {
  constexpr int kPerDegree = 60'000;
  // The whole angle is rounded before it is split, so that a carry reaches the degrees: 46.9999999
  // gives 2820000 and thus 47 and 00000, not 46 and 60000.
  const int64_t size = std::llrint(std::abs(degrees) * kPerDegree);
  line.Digits(size / kPerDegree, degree_digits).Digits(size % kPerDegree, 5);
  line.Add(letters[degrees < 0 ? 1 : 0]);
}

void AddFix(LineBuffer& line, const TrackPoint& point) {
  line.Add('B').Clock(point.utc, "");
  AddAngle(line, point.position.latitude, 2, "NS");
  AddAngle(line, point.position.longitude, 3, "EW");
  line.Add("A00000");  // a valid fix, and no pressure altitude
  const int64_t metres = std::llrint(point.altitude);
  // The altitude fills five characters with its sign: -12 becomes -0012 and 850 becomes 00850.
  if (metres < 0) line.Add('-');
  line.Digits(std::abs(metres), metres < 0 ? 4 : 5).Add("\r\n");
}

}  // namespace

void WriteIgc(const ExportedTrack& track, FileReplacement& out) {
  DateTime previous = track.points.front().utc;
  out.Write(fmt::format("AXXX001Velarion AP\r\nHFDTE{}\r\nHFDTM100GPSDATUM:WGS-1984\r\n",
                        DateField(previous)));
  for (const TrackPoint& point : track.points) {
    LineBuffer line;
    if (DayOf(point.utc) != DayOf(previous)) {
      line.Add("LXXXDATE:").Add(DateField(point.utc)).Add("\r\n");
    }
    AddFix(line, point);
    out.Write(line.view());
    previous = point.utc;
  }
}

}  // namespace velarion
