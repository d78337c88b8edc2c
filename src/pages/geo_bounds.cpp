/*
 * Grows a latitude and longitude box point by point; TrackBounds feeds it a whole track.
 */
#include "pages/geo_bounds.h"

#include <algorithm>
#include <utility>

namespace velarion {

void GeoBounds::Extend(GeoPoint point) {
  // The first point becomes both corners, or the box would also take in 0, 0. Adding 25, 120 to
  // 24, 121 gives corners 24, 120 and 25, 121.
  if (std::exchange(empty_, false)) south_west_ = north_east_ = point;
  south_west_ = {std::min(south_west_.latitude, point.latitude),
                 std::min(south_west_.longitude, point.longitude)};
  north_east_ = {std::max(north_east_.latitude, point.latitude),
                 std::max(north_east_.longitude, point.longitude)};
}

GeoPoint GeoBounds::Centre() const {
  return {(south_west_.latitude + north_east_.latitude) / 2,
          (south_west_.longitude + north_east_.longitude) / 2};
}

GeoBounds TrackBounds(std::span<const TrackPoint> points) {
  GeoBounds bounds;
  for (const TrackPoint& point : points) bounds.Extend(point.position);
  return bounds;
}

}  // namespace velarion
