#pragma once

#include <string>

#include "base/geo_point.h"
#include "base/regional_formats.h"

namespace velarion {

enum class DmsPrecision {
  kMapPage,  // the coordinate as a 32-bit float, so 121.002246 has 8.07 seconds; two decimals
  kTagPage,  // the coordinate as it is; one decimal
};

// The size of a coordinate, without its sign. Neither minutes nor seconds reach 60.
struct Dms {
  int degrees = 0;
  int minutes = 0;
  std::string seconds;  // with "."

  bool operator==(const Dms&) const = default;
};

Dms ToDms(double coordinate, DmsPrecision precision = DmsPrecision::kMapPage);

// HTML: "<b>N</b> 24&deg;30'0.00&quot <b>E</b> 121&deg;0'8.07&quot".
std::string DmsCoordinateText(GeoPoint position, const RegionalFormats& formats);

// Each half of it alone: "<b>N</b> 24&deg;30'0.00&quot".
std::string DmsLatitudeText(double latitude, const RegionalFormats& formats);
std::string DmsLongitudeText(double longitude, const RegionalFormats& formats);

}  // namespace velarion
