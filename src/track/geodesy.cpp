/*
 * Computes distances, time zones from longitudes, and geodetic positions from earth-centred
 * coordinates. Distances assume a sphere, whereas the conversion from earth-centred coordinates
 * uses the WGS-84 ellipsoid, so the two do not agree to the metre. Angles are degrees at the
 * interface and radians within.
 */
#include "track/geodesy.h"

#include <algorithm>
#include <cmath>

namespace velarion {
namespace {

constexpr double kDegreesPerRadian = 57.2957795131;

// WGS-84
constexpr double kMajorAxis = 6378137;
constexpr double kMinorAxis = 6356752.314245179;
constexpr double kEccentricitySquared = 0.006694379990141317;
constexpr double kSecondEccentricityTerm = 42841.31151331357;  // e'² b
constexpr double kFirstEccentricityTerm = 42697.67270717997;   // e² a

constexpr double Square(double value) { return value * value; }
constexpr double Cube(double value) { return value * value * value; }

}  // namespace

double DistanceMeters(GeoPoint a, GeoPoint b) {
  const double latitude_a = a.latitude * kRadiansPerDegree;
  const double latitude_b = b.latitude * kRadiansPerDegree;
  const double apart = a.longitude * kRadiansPerDegree - b.longitude * kRadiansPerDegree;
  const double haversine =
      Square(std::sin((latitude_a - latitude_b) / 2)) +
      std::cos(latitude_a) * std::cos(latitude_b) * Square(std::sin(apart / 2));
  // Rounding can push it past 1 for points that are opposite each other.
  return 2 * kEarthRadius * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
}

std::chrono::hours LongitudeZone(double longitude) {
  // Half a zone is added away from zero because the cast truncates towards it: 116.4 becomes 123.9
  // / 15 and gives 8, -7.4 gives 0, and -7.5 gives -1.
  return std::chrono::hours(static_cast<int>((longitude + std::copysign(7.5, longitude)) / 15));
}

// Bowring's closed form.
GeodeticPosition EcefToGeodetic(double x, double y, double z) {
  const double p_squared = Square(x) + Square(y);
  // Within 0.01 mm of the axis the longitude has no meaning and the cosine below would approach
  // zero, so the height is measured straight from the pole.
  if (p_squared <= 1e-10) return {{z >= 0 ? 90.0 : -90.0, 0}, std::abs(z) - kMinorAxis};

  const double p = std::sqrt(p_squared);
  // Dividing by this hypotenuse yields the sine and cosine of the reduced latitude without calling
  // trigonometric functions.
  const double q = std::hypot(kMajorAxis * z, kMinorAxis * p);
  const double latitude = std::atan((z + kSecondEccentricityTerm * Cube(kMajorAxis * z / q)) /
                                    (p - kFirstEccentricityTerm * Cube(kMinorAxis * p / q)));
  const double normal =
      kMajorAxis / std::sqrt(1 - kEccentricitySquared * Square(std::sin(latitude)));
  return {{latitude * kDegreesPerRadian, std::atan2(y, x) * kDegreesPerRadian},
          p / std::cos(latitude) - normal};
}

}  // namespace velarion
