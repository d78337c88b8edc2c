/*
 * Turns a track's raw totals into the rounded figures that get registered, and picks out the photo
 * rows that carry a number.
 */
#include "upload/job/trip_snapshot.h"

#include <cmath>

namespace velarion {
namespace {

// With the default rounding mode, 12.34 becomes 123 tenths and then 12.3.
float ToOneDecimal(double value) { return static_cast<float>(std::nearbyint(value / 0.1) * 0.1); }

}  // namespace

TripStatistics TripStatistics::Of(const TrackStatistics& track) {
  return {.max_speed = ToOneDecimal(track.max_speed),
          .max_altitude = track.max_height,
          .distance = ToOneDecimal(track.distance_total * 0.001),
          .average_speed = ToOneDecimal(track.average_speed * kKilometresPerKnot)};
}

PhotoTable TripSnapshot::NumberedPhotos() const {
  PhotoTable numbered = photos;
  std::erase_if(numbered, [](const PagePhoto& photo) { return !photo.count; });
  return numbered;
}

}  // namespace velarion
