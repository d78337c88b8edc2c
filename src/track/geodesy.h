#pragma once

#include <chrono>

#include "base/geo_point.h"

namespace velarion {

inline constexpr double kEarthRadius = 6376500;  // metres
inline constexpr double kRadiansPerDegree = 0.0174532925199379;
inline constexpr double kMetresPerDegree = kEarthRadius * kRadiansPerDegree;

// Along a great circle.
double DistanceMeters(GeoPoint a, GeoPoint b);

// The time zone that a longitude suggests: each is 15° wide and centred on a multiple of 15°.
std::chrono::hours LongitudeZone(double longitude);

struct GeodeticPosition {
  GeoPoint position;
  double height = 0;  // metres above the WGS-84 ellipsoid
};

// From earth-centred, earth-fixed coordinates in metres.
GeodeticPosition EcefToGeodetic(double x, double y, double z);

// The geoid's height above the WGS-84 ellipsoid in metres, from a 10° grid; 0 for a position that
// is not on earth.
float GeoidSeparation(GeoPoint position);

}  // namespace velarion
