/*
 * Edits a JPEG by collecting replacements and applying them all at the end. Each change is held as
 * an offset and size in the original bytes, so the calls that record changes needn't allow for one
 * another's shifts. Finish puts the result together and then corrects the stored distances to
 * attached pictures, which the constructor found in the original.
 */
#include "exif/jpeg_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "exif/bytes.h"
#include "exif/photo_error.h"

namespace velarion {
namespace {

constexpr size_t kLongestSegment = 65535;  // with its length field
// The segment's length field counts its own two bytes, and the EXIF header takes its share too.
constexpr size_t kLargestBlock = kLongestSegment - 2 - kExifHeader.size();

std::string ExifSegment(std::string_view block, const JpegEditor::TagChange& change) {
  TiffEditor tiff(block, kLargestBlock);
  change(tiff);
  const std::string payload = std::string(kExifHeader) + std::move(tiff).Finish();
  const size_t length = 2 + payload.size();
  if (length > kLongestSegment) throw PhotoError("No room left in the EXIF block");
  return "\xFF\xE1" + EncodeUnsigned(length, 2, ByteOrder::kBigEndian) + payload;
}

}  // namespace

JpegEditor::JpegEditor(std::string_view jpeg) : jpeg_(jpeg), head_(ParseJpegHead(jpeg)) {
  if (head_.state == JpegHead::State::kNoJpeg) throw PhotoError("Not a JPEG file");
  // The end of the picture must be known, since ReplacePicture cuts there and keeps what lies
  // behind.
  const std::optional<size_t> end =
      head_.state == JpegHead::State::kComplete ? FindEndOfPicture(jpeg, head_) : std::nullopt;
  if (!end) throw PhotoError("Incomplete JPEG file");
  picture_end_ = *end;
  distances_ = FindPointersToAttachedPictures(jpeg, head_);
}

void JpegEditor::ChangeExif(const TagChange& change) {
  for (const JpegSegment& segment : head_.segments) {
    if (segment.Is(kExifSegment)) Replace(segment.bytes, ExifSegment(segment.ExifBlock(), change));
  }
}

// JFIF segments must stay the first ones.
void JpegEditor::CreateExif(const TagChange& change) {
  const auto first_other = std::ranges::find_if_not(
      head_.segments, [](const JpegSegment& segment) { return segment.Is(kJfifSegment); });
  // The empty slice still points at the segment's start, so this inserts there and removes
  // nothing.
  Replace(first_other->bytes.substr(0, 0), ExifSegment(TiffEditor::EmptyBlock(), change));
}

// The part must be a view into jpeg_, even when empty, because its offset comes from its address.
void JpegEditor::Replace(std::string_view part, std::string bytes) {
  changes_.push_back({OffsetIn(jpeg_, part), part.size(), std::move(bytes)});
}

void JpegEditor::InsertBeforeScan(std::string_view segment) {
  Replace(jpeg_.substr(head_.scan_offset, 0), std::string(segment));
}

void JpegEditor::ReplacePicture(std::string_view other_jpeg) {
  for (const JpegSegment& segment : head_.segments) {
    if (!segment.IsMetadata()) Replace(segment.bytes, {});
  }

  const JpegHead other = ParseJpegHead(other_jpeg);
  std::string picture;
  for (const JpegSegment& segment : other.segments) {
    if (!segment.IsMetadata()) picture += segment.bytes;
  }
  picture += other_jpeg.substr(other.scan_offset);
  // Stops at the picture's end, so attached pictures behind it survive.
  Replace(jpeg_.substr(head_.scan_offset, picture_end_ - head_.scan_offset), std::move(picture));

  // Tagging leaves this length a little short, as all taggers do, and readers allow for that.
  if (std::optional<StoredDistance> length = FindIndexedLength(jpeg_, head_)) {
    // With a base of 0, Finish writes the picture's new end as its length.
    length->target = picture_end_;
    distances_.push_back(*length);
  }
}

std::string JpegEditor::Finish() && {
  // At equal offsets an insertion, with size 0, must precede a replacement. After it, `copied`
  // would lie past the insertion's offset, and the subtraction below would wrap.
  std::ranges::stable_sort(
      changes_, {}, [](const Change& change) { return std::pair(change.offset, change.size); });
  std::string result;
  result.reserve(Moved(jpeg_.size()));
  size_t copied = 0;
  for (const Change& change : changes_) {
    result.append(jpeg_, copied, change.offset - copied).append(change.bytes);
    copied = change.offset + change.size;
  }
  result.append(jpeg_, copied);

  for (const StoredDistance& distance : distances_) {
    // If the EXIF segment grows by 200 bytes, a base of 12 inside it stays and a target of 50000
    // behind it moves to 50200, so the stored 49988 becomes 50188.
    const size_t moved = Moved(distance.target) - Moved(distance.base);
    if (moved == distance.target - distance.base) continue;
    if (distance.shared) throw PhotoError("Damaged EXIF block");
    // Four bytes replace four, so the places worked out for the other cells stay right.
    result.replace(Moved(distance.cell), 4, EncodeUnsigned(moved, 4, distance.order));
  }
  return result;
}

// Where the byte at `offset` comes to lie. Those of a changed EXIF block keep their places in it.
size_t JpegEditor::Moved(size_t offset) const {
  size_t moved = offset;
  for (const Change& change : changes_) {
    // An insertion exactly at `offset` counts too, as the byte there ends up behind it.
    if (change.offset + change.size <= offset) moved = moved + change.bytes.size() - change.size;
  }
  return moved;
}

}  // namespace velarion
