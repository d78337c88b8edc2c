#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "base/regional_formats.h"
#include "track/track.h"

// What the tables of the track-only layout, the pages and the trip report say about a track.
namespace velarion {

// From `row` to the row after it.
double StepMeters(const TrackGrid& points, size_t row);
std::chrono::seconds StepTime(const TrackGrid& points, size_t row);

std::chrono::seconds TimeBetween(const TrackGrid& points, RowRange rows);

// From each break point to the row before the next. A segment that would start on the last row
// has nothing to draw and is left out, unless that row is the whole track.
std::vector<RowRange> DrawnSegments(const TrackGrid& points);

struct Totals {
  RowRange rows;
  double kilometres = 0;  // to one decimal
  std::chrono::seconds time{0};
};

// `points` must not be empty.
Totals TrackTotals(const TrackGrid& points);

// A track of one point has none.
std::vector<Totals> SegmentTotals(const TrackGrid& points);

// The rows at which another ten minutes have passed.
std::vector<size_t> PointListRows(const TrackGrid& points);

// " 1 hour,  2 min,  5 seconds": only the parts that are not zero.
std::string DurationText(std::chrono::seconds time);

// "0  day,   1  hour,   2  min,   5  seconds"
std::string PointListTimeText(std::chrono::seconds time);

// Each row's time in the zone of the track's longitude, which is looked at anew on each day. When
// the track changes zone, the first row in each zone names it: "2024/05/01 08:00:00 (+8)".
std::vector<std::string> ZoneTimeTexts(const TrackGrid& points, const RegionalFormats& formats);

}  // namespace velarion
