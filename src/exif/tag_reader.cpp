/*
 * Finds the EXIF block in the head of a JPEG and copies a few of its values, as text, into an
 * ExifTagTable. ParseExifTags cuts out the segment, opens the TIFF block within it and lets a
 * TagWalk go through the primary, the thumbnail's and the Exif directory, in that order. Whatever
 * is absent or broken leaves its rows not found, so ReadExifTag then answers with the default
 * text.
 */
#include "exif/tag_reader.h"

#include <cstdint>
#include <optional>

#include <fmt/core.h>

#include "base/errors.h"
#include "base/files.h"
#include "exif/bytes.h"
#include "exif/jpeg_head.h"
#include "exif/tags.h"
#include "exif/tiff_view.h"

namespace velarion {
namespace {

constexpr size_t kLastMarkerOffset = 524288;
// A marker at the last allowed offset, its two bytes and the longest segment that a 16-bit length
// can state: 524288 + 2 + 65535 = 589825 bytes.
constexpr size_t kLongestHead = kLastMarkerOffset + 2 + 65535;

// The offset of the first FF that `marker` follows. The byte behind any other FF is passed over.
std::optional<size_t> SeekMarker(std::string_view bytes, size_t offset, char marker) {
  for (; (offset = bytes.find('\xFF', offset)) < bytes.size(); offset += 2) {
    if (bytes.substr(offset + 1).starts_with(marker)) return offset;
  }
  return std::nullopt;
}

// The first APP1 segment from its length field on, when it is whole and holds EXIF data.
std::optional<std::string_view> SeekExifSegment(std::string_view jpeg) {
  const auto start = SeekMarker(jpeg, 0, '\xD8');
  const auto marker = start ? SeekMarker(jpeg, *start + 2, '\xE1') : std::nullopt;
  if (!marker || *marker > kLastMarkerOffset) return std::nullopt;

  // The length counts its own two bytes, so the slice starts at the length field and the EXIF
  // header is looked for at offset 2.
  const uint32_t length = DecodeUnsigned(jpeg.substr(*marker + 2, 2), ByteOrder::kBigEndian);
  const std::optional<std::string_view> segment = Slice(jpeg, *marker + 2, length);
  if (!segment || Slice(*segment, 2, kExifHeader.size()) != kExifHeader) return std::nullopt;
  return segment;
}

// Fills the table from the directories of one segment.
class TagWalk {
 public:
  TagWalk(const TiffView& tiff, size_t segment_length, ExifTagTable& table)
      : tiff_(tiff), segment_length_(segment_length), table_(table) {}

  // Make and Model are set here because ReadEntries has no case for them. The Exif directory must
  // come last: its offset is known only after the other entries are read, and its values replace
  // earlier ones of the same tag.
  void Run() {
    const std::optional<TiffDirectory> primary = tiff_.PrimaryDirectory();
    if (!primary) return;
    for (const uint16_t name : {tag::kMake, tag::kModel}) {
      if (const auto text = tiff_.Text(*primary, name)) table_.Set(name, *text);
    }
    ReadEntries(*primary);
    if (const auto thumbnail = tiff_.DirectoryAt(primary->next)) ReadEntries(*thumbnail);
    if (const auto exif = tiff_.DirectoryAt(exif_offset_)) ReadEntries(WithShortSizes(*exif));
  }

 private:
  // A big-endian size of 16 bits stands in the upper half of its field.
  TiffDirectory WithShortSizes(TiffDirectory directory) const {
    if (tiff_.order() != ByteOrder::kBigEndian) return directory;
    for (TiffEntry& entry : directory.entries) {
      const bool is_size = entry.tag == tag::kPixelXDimension || entry.tag == tag::kPixelYDimension;
      if (!is_size || entry.field <= segment_length_) continue;
      // A width of 4000 (0x0FA0) is read as 0x0FA00000, and the shift by 16 brings back 4000. If
      // the lower half is not zero, it lands in the upper one; the result is then above 65535, and
      // ReadEntries drops it.
      entry.field = (entry.field & 0xFF) << 24 | (entry.field & 0xFF00) << 8 | entry.field >> 16;
    }
    return directory;
  }

  // The test of the field holds for offsets and plain numbers alike.
  void ReadEntries(const TiffDirectory& directory) {
    for (const TiffEntry& entry : directory.entries) {
      if (entry.field > segment_length_) continue;
      if (entry.tag == tag::kExifOffset) exif_offset_ = entry.field;
      if (const auto value = FormatExifTagValue(entry)) table_.Set(entry.tag, *value);
    }
  }

  std::optional<std::string> FormatExifTagValue(const TiffEntry& entry) const {
    switch (entry.tag) {
      case tag::kExifOffset:
        // Padded with spaces to four characters: offset 234 gives "  ea".
        return fmt::format("{:4x}", entry.field);
      case tag::kGpsInfo: {
        const std::optional<TiffDirectory> gps = tiff_.DirectoryAt(entry.field);
        // The raw directory, without the next offset behind it: the two bytes of the count, then
        // the entries.
        return gps ? Copy(entry.field, 2 + gps->entries.size() * TiffEntry::kSize) : std::nullopt;
      }
      case tag::kDateTimeOriginal:
        // The count includes the closing zero, so a date of count 20 gives 19 characters. A count
        // of 0 or 1 gives an empty text, and the row still counts as found.
        return entry.count <= 1 ? "" : Copy(entry.field, entry.count - 1);
      case tag::kPixelXDimension:
      case tag::kPixelYDimension:
        return std::to_string(entry.field);
      default:
        return std::nullopt;
    }
  }

  std::optional<std::string> Copy(uint32_t offset, size_t size) const {
    return std::optional<std::string>(Slice(tiff_.block(), offset, size));
  }

  TiffView tiff_;
  size_t segment_length_;
  ExifTagTable& table_;
  uint32_t exif_offset_ = 0;
};

}  // namespace

std::string ReadExifTag(const std::filesystem::path& file, std::string_view key,
                        std::string_view default_text) {
  try {
    return ParseExifTags(ReadFile(file, kLongestHead)).Answer(key, default_text);
  } catch (const FileError&) {
    return std::string(default_text);
  }
}

ExifTagTable ParseExifTags(std::string_view jpeg) {
  ExifTagTable table;
  const std::optional<std::string_view> segment = SeekExifSegment(jpeg);
  // TIFF offsets count from the block's own header, so the length field and the EXIF header are
  // cut off first.
  const auto tiff =
      segment ? TiffView::Open(segment->substr(2 + kExifHeader.size())) : std::nullopt;
  if (tiff) TagWalk(*tiff, segment->size(), table).Run();
  return table;
}

}  // namespace velarion
