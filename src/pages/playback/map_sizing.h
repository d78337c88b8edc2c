#pragma once

#include <cstddef>
#include <optional>

#include "base/pixel_size.h"

namespace velarion {

// How a page's resizeMap() sizes the map: the pixels that it leaves free of the visitor's screen.
// In a smaller window the map gets what room there is.
struct MapSizing {
  struct Strip {
    int row_height = 0;
    size_t rows = 0;
  };

  int width_margin = 0;
  int height_margin = 0;
  int old_explorer_height_margin = 0;  // under Internet Explorer 6 and 7
  bool fills_window = false;           // the margins then hold only until the window has a size
  std::optional<Strip> strip;          // the photo strip is sized along with the map

  MapSizing WithStrip(Strip photo_strip) const {
    MapSizing sizing = *this;
    sizing.strip = photo_strip;
    return sizing;
  }
};

inline constexpr MapSizing kSmallPageSizing{500, 90, 120, true};
inline constexpr MapSizing kPhotoPageSizing{160, 125, 145};
inline constexpr MapSizing kBlogPageSizing{30, 190, 220};

// `screen` is the program's, not the visitor's.
constexpr MapSizing FullPageSizing(PixelSize screen) {
  if (screen == PixelSize{1280, 1024}) return {160, 105, 125};
  if (screen == PixelSize{1280, 800}) return {160, 135, 155};
  return kPhotoPageSizing;
}

}  // namespace velarion
