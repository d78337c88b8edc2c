#pragma once

namespace velarion {

// Decimal degrees, south and west negative.
struct GeoPoint {
  double latitude = 0;
  double longitude = 0;

  // False for a value out of range, and for one that is not a number.
  constexpr bool IsOnEarth() const {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
  }

  bool operator==(const GeoPoint&) const = default;
};

}  // namespace velarion
