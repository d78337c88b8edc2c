/*
 * Computes the size at which a picture fits into a box, and returns a picture that already fits
 * unchanged.
 */
#include "exif/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace velarion {
namespace {

PixelSize AtLeastOnePixel(double width, double height) {
  return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

}  // namespace

PixelSize FitProportionally(PixelSize picture, PixelSize box) {
  if (picture.FitsInto(box)) return picture;
  // The tighter side decides. 640/4000 as a float lies just below 0.16, so 4000 times it is
  // 639.99998 and is cut to 639.
  const double factor =
      std::min(static_cast<float>(box.width) / static_cast<float>(picture.width),
               static_cast<float>(box.height) / static_cast<float>(picture.height));
  return AtLeastOnePixel(picture.width * factor, picture.height * factor);
}

PixelSize FitInSteps(PixelSize picture, PixelSize box) {
  if (picture.FitsInto(box)) return picture;
  const auto scaled = [&](double factor) {
    return AtLeastOnePixel(std::nearbyint(picture.width * factor),
                           std::nearbyint(picture.height * factor));
  };
  const auto next = [](float factor) { return static_cast<float>(factor + 0.03); };
  // 1000x800 in 200x200 passes 130x104, 160x128 and 190x152; 220x176 is too wide, so 0.19 stays.
  // The loop ends before the factor reaches 1, since the full size does not fit.
  float factor = 0.1F;
  while (scaled(next(factor)).FitsInto(box)) factor = next(factor);
  return scaled(factor);
}

}  // namespace velarion
