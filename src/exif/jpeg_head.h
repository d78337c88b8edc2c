#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/pixel_size.h"
#include "exif/tiff_view.h"

namespace velarion {

// One kind of application segment: its marker, and the text with which its payload starts.
struct SegmentKind {
  uint8_t marker;
  std::string_view signature;
};

inline constexpr SegmentKind kJfifSegment = {0xE0, ""};
inline constexpr SegmentKind kExifSegment = {0xE1, {"Exif\0", 5}};
inline constexpr SegmentKind kXmpSegment = {0xE1, "http://ns.adobe.com/xap/1.0/"};
inline constexpr SegmentKind kPictureIndexSegment = {0xE2, {"MPF\0", 4}};
inline constexpr SegmentKind kColourTransformSegment = {0xEE, "Adobe"};

// What stands before the TIFF data in an EXIF segment.
inline constexpr std::string_view kExifHeader = {"Exif\0\0", 6};

struct JpegSegment {
  uint8_t marker = 0;
  std::string_view bytes;  // marker, length and payload, within the JPEG

  std::string_view payload() const { return bytes.substr(4); }
  bool Is(const SegmentKind& kind) const {
    return marker == kind.marker && payload().starts_with(kind.signature);
  }
  // An application segment or a comment, as against the tables that decoding needs.
  bool IsMetadata() const { return (marker & 0xF0) == 0xE0 || marker == 0xFE; }
  std::string_view ExifBlock() const;
};

struct JpegFrame {
  PixelSize size;  // as stored
  int components = 0;
  bool progressive = false;
};

// The segments before a JPEG's first scan. It points into the bytes that it was parsed from.
struct JpegHead {
  enum class State { kComplete, kCutShort, kNoJpeg };

  State state = State::kNoJpeg;
  std::vector<JpegSegment> segments;  // all that are whole, in any state
  std::optional<JpegFrame> frame;
  size_t scan_offset = 0;  // of the first scan's marker, when complete

  // The first of that kind, or null.
  const JpegSegment* Find(const SegmentKind& kind) const;

  // The first EXIF block, unless its header is damaged.
  std::optional<TiffView> Exif() const;
};

// Like decoders, passes over fill bytes and stray bytes between the segments.
JpegHead ParseJpegHead(std::string_view jpeg);

// The offset behind the end marker of the picture, where a trailer may begin. Empty when the file
// ends before that.
std::optional<size_t> FindEndOfPicture(std::string_view jpeg, const JpegHead& head);

}  // namespace velarion
