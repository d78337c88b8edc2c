#pragma once

#include <cstdint>
#include <string_view>

// The numbers of the tags that the program reads or writes.
namespace velarion::tag {

// The primary directory and the thumbnail's
inline constexpr uint16_t kImageWidth = 256;
inline constexpr uint16_t kImageLength = 257;
inline constexpr uint16_t kMake = 271;
inline constexpr uint16_t kModel = 272;
inline constexpr uint16_t kStripOffsets = 273;
inline constexpr uint16_t kOrientation = 274;
inline constexpr uint16_t kStripByteCounts = 279;
inline constexpr uint16_t kXResolution = 282;
inline constexpr uint16_t kYResolution = 283;
inline constexpr uint16_t kResolutionUnit = 296;
inline constexpr uint16_t kDateTime = 306;
inline constexpr uint16_t kTileOffsets = 324;
inline constexpr uint16_t kTileByteCounts = 325;
inline constexpr uint16_t kSubIfds = 330;
inline constexpr uint16_t kThumbnailOffset = 513;
inline constexpr uint16_t kThumbnailLength = 514;
inline constexpr uint16_t kYCbCrPositioning = 531;
inline constexpr uint16_t kDraggedMark = 800;
inline constexpr uint16_t kExifOffset = 34665;
inline constexpr uint16_t kGpsInfo = 34853;

// The Exif directory
inline constexpr uint16_t kDateTimeOriginal = 36867;
inline constexpr uint16_t kDateTimeDigitized = 36868;
inline constexpr uint16_t kMakerNote = 37500;
inline constexpr uint16_t kPixelXDimension = 40962;
inline constexpr uint16_t kPixelYDimension = 40963;
inline constexpr uint16_t kInteroperabilityOffset = 40965;

// The GPS directory; the coordinates' tags are below
inline constexpr uint16_t kGpsVersion = 0;

// The index of a multi-picture file
inline constexpr uint16_t kPictureEntries = 45058;

}  // namespace velarion::tag

namespace velarion {

// The two tags of one coordinate in the GPS directory.
struct CoordinateTags {
  uint16_t reference;
  uint16_t value;
  std::string_view positive;  // the reference's letters
  std::string_view negative;
  double limit;  // in degrees
};

inline constexpr CoordinateTags kLatitudeTags = {1, 2, "N", "S", 90};
inline constexpr CoordinateTags kLongitudeTags = {3, 4, "E", "W", 180};

}  // namespace velarion
