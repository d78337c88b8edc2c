#pragma once

#include "base/pixel_size.h"

class QImage;

namespace velarion {

struct JpegHead;

// How a stored picture is brought upright: it is first transposed, then mirrored.
struct Orientation {
  bool transpose = false;  // rows become columns
  bool mirror_left_right = false;
  bool mirror_top_bottom = false;

  // By the Orientation tag. Without a valid one the picture is upright as it is stored.
  static Orientation Of(const JpegHead& head);

  // This, followed by a quarter turn clockwise.
  Orientation TurnedClockwise() const {
    return {!transpose, !mirror_top_bottom, mirror_left_right};
  }

  PixelSize Apply(PixelSize size) const {
    return transpose ? PixelSize{size.height, size.width} : size;
  }
  QImage Apply(QImage picture) const;
};

}  // namespace velarion
