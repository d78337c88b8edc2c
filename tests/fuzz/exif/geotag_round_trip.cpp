// Any bytes are either refused or tagged: then the tags read back, the picture and the other tags
// are the same, and a second save adds nothing.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "exif/attached_pictures.h"
#include "exif/geotag_writer.h"
#include "exif/jpeg_head.h"
#include "exif/photo_error.h"
#include "exif/photo_properties.h"
#include "exif/tags.h"

namespace velarion {
namespace {

// Aborting is what makes libFuzzer report the input, in any build type, which assert would not do
// under NDEBUG.
void Check(bool holds) {
  if (!holds) std::abort();
}

// Everything from the first scan to the end of the file, so comparing two of these compares the
// compressed picture byte for byte.
std::string_view FromFirstScan(std::string_view jpeg) {
  return jpeg.substr(ParseJpegHead(jpeg).scan_offset);
}

// A value that shares bytes with an offset which has to change cannot stay the same.
bool SharesAnOffset(std::string_view jpeg, const TiffView& tiff, const TiffEntry& entry) {
  // Counted from the start of the file, as the pointer cells are, because the value's own offset
  // counts from the start of the TIFF block.
  const size_t begin = OffsetIn(jpeg, tiff.block()) + entry.value_offset();
  const auto overlaps = [&](const StoredDistance& pointer) {
    // Both ranges are half open and a cell is 4 bytes long. A value at 100 of 8 bytes meets a cell
    // at 105, as 105 < 108 and 100 < 109, but not one at 108.
    return pointer.cell < begin + entry.value_size() && begin < pointer.cell + 4;
  };
  // The TIFF header holds the offset of the first directory, so a value reaching into it may
  // change too.
  return entry.value_offset() < TiffView::kHeaderSize ||
         std::ranges::any_of(FindPointersToAttachedPictures(jpeg, ParseJpegHead(jpeg)), overlaps);
}

// The directories that the writer knows, each with the tags that it writes there.
struct Known {
  std::optional<TiffDirectory> primary, exif, gps, interoperability, thumbnail;

  // The order matters: the later directories are reached through the primary one, and
  // interoperability through the Exif one. Where a parent is missing, its children stay empty.
  explicit Known(const TiffView& tiff) : primary(tiff.PrimaryDirectory()) {
    if (!primary) return;
    exif = tiff.SubDirectory(*primary, tag::kExifOffset);
    gps = tiff.SubDirectory(*primary, tag::kGpsInfo);
    if (exif) interoperability = tiff.SubDirectory(*exif, tag::kInteroperabilityOffset);
    thumbnail = tiff.DirectoryAt(primary->next);
  }
};

void CheckOtherTags(std::string_view jpeg, const TiffView& before,
                    const std::optional<TiffDirectory>& old_tags, const TiffView& after,
                    const std::optional<TiffDirectory>& new_tags,
                    std::initializer_list<uint16_t> written) {
  if (!old_tags) return;
  // A directory that was there may move, but it may not vanish.
  Check(new_tags.has_value());
  for (const TiffEntry& entry : old_tags->entries) {
    // Bytes are looked up by tag, so where a tag occurs twice, only the entry that Find returns
    // can be compared.
    if (std::ranges::count(written, entry.tag) > 0 || old_tags->Find(entry.tag) != &entry) continue;
    Check(before.Bytes(*old_tags, entry.tag) == after.Bytes(*new_tags, entry.tag) ||
          SharesAnOffset(jpeg, before, entry));
  }
}

void CheckOtherTags(std::string_view jpeg, const TiffView& after) {
  const std::optional<TiffView> before = ParseJpegHead(jpeg).Exif();
  // A photo without Exif data has no other tags to lose.
  if (!before) return;
  const Known old_tags(*before);
  const Known new_tags(after);
  // The two offsets are listed because their directories may move. The interoperability offset is
  // not listed below, so its bytes have to stay the same unless they overlap another pointer.
  CheckOtherTags(jpeg, *before, old_tags.primary, after, new_tags.primary,
                 {tag::kDateTime, tag::kDraggedMark, tag::kExifOffset, tag::kGpsInfo});
  CheckOtherTags(jpeg, *before, old_tags.exif, after, new_tags.exif,
                 {tag::kDateTimeOriginal, tag::kDateTimeDigitized});
  CheckOtherTags(jpeg, *before, old_tags.gps, after, new_tags.gps,
                 {kLatitudeTags.reference, kLatitudeTags.value, kLongitudeTags.reference,
                  kLongitudeTags.value});
  CheckOtherTags(jpeg, *before, old_tags.interoperability, after, new_tags.interoperability, {});
  CheckOtherTags(jpeg, *before, old_tags.thumbnail, after, new_tags.thumbnail, {});
}

void TagAndRead(std::string_view jpeg) {
  // South and east, so both reference letters count. The degrees are 33°30' and 70°15', which
  // rationals hold exactly, so the position can be compared with ==.
  const Geotag geotag = {{-33.5, 70.25}, MakeDateTime({2015, 6, 1, 8, 30, 5})};
  std::string tagged;
  try {
    tagged = WithGeotag(jpeg, geotag, DraggedMark::kSetByHand);
  } catch (const PhotoError&) {
    // Only a PhotoError counts as a refusal; any other exception escapes and is reported as a
    // crash.
    return;
  }

  const PhotoProperties photo = ParsePhotoExif(tagged);
  Check(photo.position() == geotag.position && photo.capture_time == geotag.camera_time);
  Check(photo.dragged && photo.size == ParsePhotoExif(jpeg).size);
  Check(FromFirstScan(tagged) == FromFirstScan(jpeg));
  CheckOtherTags(jpeg, *ParseJpegHead(tagged).Exif());
  // The second save gets the tagged photo and the same geotag, and must return the same bytes, so
  // repeated saves cannot make a file grow.
  Check(WithGeotag(tagged, geotag, DraggedMark::kSetByHand) == tagged);
}

}  // namespace
}  // namespace velarion

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velarion::TagAndRead({reinterpret_cast<const char*>(data), size});
  return 0;
}
