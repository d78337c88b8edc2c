#pragma once

#include <optional>
#include <string_view>

#include "base/geo_point.h"

namespace velarion {

// The position that a page has put into two of its fields. Empty unless both are numbers, written
// with ".", that name a place on earth.
std::optional<GeoPoint> ParsePagePosition(std::string_view latitude, std::string_view longitude);

}  // namespace velarion
