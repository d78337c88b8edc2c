/*
 * Splits a coordinate into degrees, minutes and rounded seconds, and writes it as HTML with a
 * letter in place of the sign. The text functions all go through CoordinateText, which uses the
 * map page's precision; zero counts as north or east.
 */
#include "pages/dms.h"

#include <fmt/format.h>

#include <cmath>

namespace velarion {
namespace {

std::string CoordinateText(double coordinate, char positive, char negative,
                           const RegionalFormats& formats) {
  const Dms dms = ToDms(coordinate);
  return fmt::format("<b>{}</b> {}&deg;{}'{}&quot", coordinate < 0 ? negative : positive,
                     dms.degrees, dms.minutes, formats.Number(dms.seconds));
}

}  // namespace

Dms ToDms(double coordinate, DmsPrecision precision) {
  const bool for_map = precision == DmsPrecision::kMapPage;
  const double size = std::abs(coordinate);
  const int degrees = static_cast<int>(size);
  // For 121.002246 the float path gives 8.07 seconds, the double path 8.1.
  const double exact_minutes = ((for_map ? double{static_cast<float>(size)} : size) - degrees) * 60;
  int minutes = static_cast<int>(exact_minutes);

  const double scale = for_map ? 100 : 10;
  double seconds = std::round(static_cast<float>((exact_minutes - minutes) * 60) * scale) / scale;
  // Rounding can reach 60: on a tag page 24.9999999 has 59 minutes and 59.99964 seconds, which
  // carries twice and becomes 25 degrees, 0 minutes, 0.0 seconds.
  if (seconds >= 60) {
    seconds = 0;
    ++minutes;
  }
  return {degrees + minutes / 60, minutes % 60, fmt::format("{:.{}f}", seconds, for_map ? 2 : 1)};
}

std::string DmsCoordinateText(GeoPoint position, const RegionalFormats& formats) {
  return DmsLatitudeText(position.latitude, formats) + ' ' +
         DmsLongitudeText(position.longitude, formats);
}

std::string DmsLatitudeText(double latitude, const RegionalFormats& formats) {
  return CoordinateText(latitude, 'N', 'S', formats);
}

std::string DmsLongitudeText(double longitude, const RegionalFormats& formats) {
  return CoordinateText(longitude, 'E', 'W', formats);
}

}  // namespace velarion
