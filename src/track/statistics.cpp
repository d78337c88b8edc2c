/*
 * Fills in the running distance of a track's rows and works out its top and average figures, each
 * in one pass.
 */
#include "track/statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/geo_point.h"
#include "track/geodesy.h"

namespace velarion {

void CompleteTrackGrid(TrackGrid& points) {
  constexpr double kLongestIgnoredStep = 100;
  if (points.empty()) return;
  points.front().break_point = true;

  GeoPoint anchor = points.front().position;
  int distance = 0;
  for (TrackPoint& point : points) {
    // Measured from the anchor, not from the previous row, so slow progress still counts: two
    // steps of 60 m in a line add 120 m at the second.
    const double step = DistanceMeters(anchor, point.position);
    if (step > kLongestIgnoredStep) {
      // The sum is capped before the cast, which would be undefined beyond the range of int.
      // Fractions are dropped at each addition: 250 + 120.7 gives 370.
      distance = static_cast<int>(std::min<double>(distance + step, INT_MAX));
      anchor = point.position;
    }
    point.distance = distance;
  }
}

TrackStatistics MeasureTrack(const TrackGrid& points) {
  double top_speed = 0;
  // Starting at zero means that a track wholly below sea level reports a height of 0.
  double top_altitude = 0;
  double speed_sum = 0;
  int moving = 0;
  for (const TrackPoint& point : points) {
    top_speed = std::max(top_speed, point.speed);
    top_altitude = std::max(top_altitude, point.altitude);
    speed_sum += point.speed;
    // Only moving rows count for the average: speeds of 0, 10 and 20 give 15.
    if (point.speed != 0) ++moving;
  }
  return {.max_speed = static_cast<float>(RoundToTenth(top_speed * kKilometresPerKnot)),
          .max_height = static_cast<float>(RoundToTenth(top_altitude)),
          .average_speed = moving == 0 ? 0 : speed_sum / moving};
}

// Relies on the default rounding mode: 0.25 becomes 2.5, then 2, then 0.2.
double RoundToTenth(double value) { return std::nearbyint(value * 10) / 10; }

}  // namespace velarion
