#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "base/pixel_size.h"

namespace velarion {

// What the photo lists need to know of a photo. Whatever is missing or damaged stays empty.
struct PhotoProperties {
  std::optional<PixelSize> size;  // of the upright picture; empty when the file is no JPEG

  std::optional<std::string> date_time_original;  // as it stands: "2015:06:01 08:30:05"
  std::optional<DateTime> capture_time;           // that text, when it is a possible time

  // Rounded to six decimals. A photo may hold one without the other.
  std::optional<double> latitude;
  std::optional<double> longitude;
  bool dragged = false;  // its DraggedMark says that the position was set by hand

  std::optional<GeoPoint> position() const {
    if (!latitude || !longitude) return std::nullopt;
    return GeoPoint{*latitude, *longitude};
  }
};

// Reads the head of the file only. Never throws; any thread may call it.
PhotoProperties ReadPhotoExif(const std::filesystem::path& file);

// The same of a JPEG in memory.
PhotoProperties ParsePhotoExif(std::string_view jpeg);

// "yyyy:mm:dd hh:nn:ss", whatever the separators. Empty for a malformed or impossible time.
std::optional<DateTime> ParseExifTime(std::string_view text);

}  // namespace velarion
