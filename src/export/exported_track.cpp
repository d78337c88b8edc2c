/*
 * Splits a track at its break points and formats the numbers and times that several exports share.
 */
#include "export/exported_track.h"

#include <algorithm>
#include <cmath>

namespace velarion {

std::vector<Segment> ExportedTrack::Segments() const {
  std::vector<Segment> segments;
  for (auto first = points.begin(); first != points.end();) {
    // The search starts behind `first`, which may be a break point itself. With a break at point 3
    // of 0 to 4, the segments are 0-2 and 3-4. They point into `points` and must not outlive it.
    const auto next = std::ranges::find_if(first + 1, points.end(), &TrackPoint::break_point);
    segments.emplace_back(first, next);
    first = next;
  }
  return segments;
}

LineBuffer& AddDegrees(LineBuffer& line, double degrees) {
  return line.Fixed<6>(std::llrint(degrees * 1e6));
}

LineBuffer& AddMetres(LineBuffer& line, double metres) {
  return line.Trimmed<2>(std::llrint(metres * 100));
}

LineBuffer& AddIsoTime(LineBuffer& line, DateTime utc) {
  const CivilTime day = ToCivil(utc);
  line.Digits(day.year, 4).Add('-').Digits(day.month, 2).Add('-').Digits(day.day, 2);
  return line.Add('T').Clock(utc, ":").Add('Z');
}

std::string IsoTime(DateTime utc) {
  LineBuffer line;
  return std::string(AddIsoTime(line, utc).view());
}

}  // namespace velarion
