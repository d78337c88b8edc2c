/*
 * Accepts two page fields as a point only if both pass every test.
 */
#include "trip/map/page_position.h"

#include "base/numbers.h"

namespace velarion {

std::optional<GeoPoint> ParsePagePosition(std::string_view latitude, std::string_view longitude) {
  const std::optional<double> north = ParseNumber(latitude);
  const std::optional<double> east = ParseNumber(longitude);
  // IsOnEarth is asked last, since it needs both numbers.
  if (!north || !east || !GeoPoint{*north, *east}.IsOnEarth()) return std::nullopt;
  return GeoPoint{*north, *east};
}

}  // namespace velarion
