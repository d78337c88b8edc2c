/*
 * Splits a JPEG into marker segments without decoding it, up to the first scan or end marker, and
 * can walk on from there to the end of the picture. Both walks alternate two steps: NextMarker
 * finds a marker, then SegmentAt reads the length behind it, so that the next search starts after
 * the payload and cannot take a 0xFF inside it for a marker. The segments are views into the
 * caller's bytes, which must outlive the head.
 */
#include "exif/jpeg_head.h"

#include <algorithm>

#include "exif/bytes.h"

namespace velarion {
namespace {

constexpr uint8_t kEndOfPicture = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;

uint8_t MarkerAt(std::string_view jpeg, size_t offset) {
  return static_cast<uint8_t>(jpeg[offset + 1]);
}

// Finds the next marker that ends the picture or has a length. Passes over compressed data, with
// its stuffed bytes and restart markers.
std::optional<size_t> NextMarker(std::string_view jpeg, size_t offset) {
  // The bound leaves one byte behind the 0xFF for MarkerAt to read. A search without a hit gives
  // npos, which is not below the bound either and ends the loop.
  for (; (offset = jpeg.find('\xFF', offset)) < jpeg.size() - 1; ++offset) {
    const uint8_t marker = MarkerAt(jpeg, offset);
    const bool stands_alone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    // In FF FF E1 the first FF is only fill: the loop moves on by one and returns the second, so
    // that the length stands two bytes behind the offset.
    if (!stands_alone && marker != 0xFF) return offset;
  }
  return std::nullopt;
}

std::optional<JpegSegment> SegmentAt(std::string_view jpeg, size_t offset) {
  const std::optional<std::string_view> length = Slice(jpeg, offset + 2, 2);
  if (!length) return std::nullopt;
  // The length counts its own two bytes but not the marker: 16 makes a segment of 18 bytes. A
  // damaged length of 0 or 1 counts as 2, which keeps the four bytes that payload() cuts off.
  const uint32_t size = 2 + std::max(2U, DecodeUnsigned(*length, ByteOrder::kBigEndian));
  const std::optional<std::string_view> bytes = Slice(jpeg, offset, size);
  if (!bytes) return std::nullopt;
  return JpegSegment{MarkerAt(jpeg, offset), *bytes};
}

std::optional<JpegFrame> FrameOf(const JpegSegment& segment) {
  const uint8_t marker = segment.marker;
  // Frames have the markers C0 to CF except C4, C8 and CC, which are the multiples of four after
  // C0.
  const bool is_frame = (marker & 0xF0) == 0xC0 && (marker == 0xC0 || marker % 4 != 0);
  if (!is_frame || segment.payload().size() < 6) return std::nullopt;
  const auto number = [&](size_t offset, size_t size) {
    const std::string_view bytes = segment.payload().substr(offset, size);
    return static_cast<int>(DecodeUnsigned(bytes, ByteOrder::kBigEndian));
  };
  // The payload holds the precision in byte 0, the height in 1 and 2, the width in 3 and 4, and
  // the number of components in 5.
  const JpegFrame frame{.size = {number(3, 2), number(1, 2)},
                        .components = number(5, 1),
                        .progressive = marker % 4 == 2};
  if (frame.size.width == 0 || frame.size.height == 0) return std::nullopt;
  return frame;
}

}  // namespace

std::string_view JpegSegment::ExifBlock() const {
  // Find knows the segment by five bytes while the header has six, so the payload can be one byte
  // shorter than the header. Without the minimum, substr would throw.
  return payload().substr(std::min(kExifHeader.size(), payload().size()));
}

const JpegSegment* JpegHead::Find(const SegmentKind& kind) const {
  const auto found = std::ranges::find_if(segments, [&](const auto& s) { return s.Is(kind); });
  return found == segments.end() ? nullptr : &*found;
}

std::optional<TiffView> JpegHead::Exif() const {
  const JpegSegment* segment = Find(kExifSegment);
  return segment ? TiffView::Open(segment->ExifBlock()) : std::nullopt;
}

JpegHead ParseJpegHead(std::string_view jpeg) {
  JpegHead head;
  if (!jpeg.starts_with("\xFF\xD8")) return head;

  // Holds until a scan or an end marker settles the state; both ways of running out of bytes leave
  // it as it is.
  head.state = JpegHead::State::kCutShort;
  for (std::optional<size_t> offset = NextMarker(jpeg, 2); offset;) {
    const uint8_t marker = MarkerAt(jpeg, *offset);
    if (marker == kStartOfScan || marker == kEndOfPicture) {
      // A scan without a usable frame before it, or an end marker before any scan, means that
      // there is nothing to decode.
      const bool has_picture = marker == kStartOfScan && head.frame;
      head.state = has_picture ? JpegHead::State::kComplete : JpegHead::State::kNoJpeg;
      head.scan_offset = *offset;
      break;
    }
    const std::optional<JpegSegment> segment = SegmentAt(jpeg, *offset);
    if (!segment) break;
    head.segments.push_back(*segment);
    if (!head.frame) head.frame = FrameOf(*segment);
    offset = NextMarker(jpeg, *offset + segment->bytes.size());
  }
  return head;
}

std::optional<size_t> FindEndOfPicture(std::string_view jpeg, const JpegHead& head) {
  // Needs a complete head, whose scan_offset is that of a scan. Later scans and the tables between
  // them are passed like other segments, and NextMarker skips the compressed data behind each scan
  // header.
  std::optional<size_t> offset = head.scan_offset;
  while (offset && MarkerAt(jpeg, *offset) != kEndOfPicture) {
    const std::optional<JpegSegment> segment = SegmentAt(jpeg, *offset);
    if (!segment) return std::nullopt;
    offset = NextMarker(jpeg, *offset + segment->bytes.size());
  }
  if (!offset) return std::nullopt;
  return *offset + 2;
}

}  // namespace velarion
