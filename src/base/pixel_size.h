/*
 * Holds a width and a height; a size also fits into an equal box.
 */
#pragma once

namespace velarion {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool FitsInto(PixelSize box) const { return width <= box.width && height <= box.height; }

  bool operator==(const PixelSize&) const = default;
};

}  // namespace velarion
