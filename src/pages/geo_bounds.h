#pragma once

#include <span>

#include "base/geo_point.h"
#include "track/track.h"

namespace velarion {

// The smallest box around the points that it was given. Without any it lies at 0, 0.
class GeoBounds {
 public:
  void Extend(GeoPoint point);

  GeoPoint south_west() const { return south_west_; }
  GeoPoint north_east() const { return north_east_; }
  GeoPoint Centre() const;

 private:
  GeoPoint south_west_;
  GeoPoint north_east_;
  bool empty_ = true;
};

GeoBounds TrackBounds(std::span<const TrackPoint> points);

}  // namespace velarion
