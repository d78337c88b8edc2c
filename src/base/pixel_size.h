#pragma once

namespace velarion {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

}  // namespace velarion
