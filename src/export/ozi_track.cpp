/*
 * Writes a header with the track's name and point count, then one comma-separated line for each
 * point with position, break flag, altitude in feet and date.
 */
#include "export/ozi_track.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "base/text.h"
#include "track/line_buffer.h"
#include "track/track.h"

namespace velarion {
namespace {

constexpr double kMetresPerFoot = 0.3048;
// Dates count days from here, with the time as a fraction: noon on 1 January 1900 is 2.5. Seven
// decimals resolve about 9 milliseconds.
constexpr std::chrono::sys_days kDayZero = std::chrono::year(1899) / 12 / 30;

}  // namespace

void WriteOziTrack(const ExportedTrack& track, FileReplacement& out) {
  std::string name = track.name;
  // The name is one field of a comma-separated line, so a comma or line break in it would shift
  // the fields behind it.
  std::ranges::replace_if(
      name, [](char c) { return c == ',' || IsControl(c); }, ' ');
  out.Write(fmt::format(
      "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
      "0,2,255,{},0,0,2,8421376\r\n{}\r\n",
      name, track.points.size()));

  for (const TrackPoint& point : track.points) {
    const std::chrono::duration<double, std::chrono::days::period> days = point.utc - kDayZero;
    LineBuffer line;
    AddDegrees(line, point.position.latitude).Add(',');
    AddDegrees(line, point.position.longitude).Add(point.break_point ? ",1," : ",0,");
    line.Fixed<1>(std::llrint(point.altitude / kMetresPerFoot * 10)).Add(',');
    // Readers ignore the date and time as text, which may follow.
    out.Write(line.Fixed<7>(std::llrint(days.count() * 1e7)).Add(",,\r\n").view());
  }
}

}  // namespace velarion
