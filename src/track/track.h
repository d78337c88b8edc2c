#pragma once

#include <cstddef>
#include <vector>

#include "base/date_time.h"
#include "base/geo_point.h"

namespace velarion {

inline constexpr double kKilometresPerKnot = 1.852;  // in an hour

struct TrackPoint {
  DateTime utc;
  GeoPoint position;
  double altitude = 0;       // metres
  double speed = 0;          // knots
  bool break_point = false;  // a drawn segment starts here
  int distance = 0;          // whole metres travelled from the first point
};

// The points of the open track, as they are shown. Rows count from 0; only what the user reads
// counts from 1.
using TrackGrid = std::vector<TrackPoint>;

// Neighbouring rows of a TrackGrid, both ends included.
struct RowRange {
  size_t first = 0;
  size_t last = 0;

  bool operator==(const RowRange&) const = default;
};

struct TrackStatistics {
  float max_speed = 0;       // km/h
  float max_height = 0;      // metres
  double average_speed = 0;  // knots, over the points that move
  int distance_total = 0;    // metres, over every accepted point
};

}  // namespace velarion
