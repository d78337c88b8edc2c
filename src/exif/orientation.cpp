/*
 * Translates the Orientation tag into a transposition and two mirrorings, and carries them out on
 * a Qt picture.
 */
#include "exif/orientation.h"

#include <QImage>
#include <QTransform>
#include <array>
#include <cstdint>
#include <optional>

#include "exif/jpeg_head.h"
#include "exif/tags.h"

namespace velarion {

Orientation Orientation::Of(const JpegHead& head) {
  // The tag value less one is the index. Value 6 gives {true, true, false}: transposed, then
  // mirrored left to right, which is a quarter turn clockwise.
  static constexpr std::array<Orientation, 8> kByTagValue = {{
      {false, false, false},
      {false, true, false},
      {false, true, true},
      {false, false, true},
      {true, false, false},
      {true, true, false},
      {true, true, true},
      {true, false, true},
  }};
  const auto tiff = head.Exif();
  const auto primary = tiff ? tiff->PrimaryDirectory() : std::nullopt;
  const uint32_t value = primary ? tiff->Number(*primary, tag::kOrientation).value_or(1) : 1;
  return value >= 1 && value <= kByTagValue.size() ? kByTagValue[value - 1] : Orientation{};
}

QImage Orientation::Apply(QImage picture) const {
  // Qt is quick at a quarter turn, which is a transposition mirrored from left to right.
  if (transpose) picture = picture.transformed(QTransform().rotate(90));
  // The rotation already contains one left-to-right mirroring. For value 6 it is the wanted one,
  // so none follows; for value 5, a bare transposition, a second one cancels it.
  picture.mirror(mirror_left_right != transpose, mirror_top_bottom);
  return picture;
}

}  // namespace velarion
