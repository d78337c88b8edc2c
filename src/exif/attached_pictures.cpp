#include "exif/attached_pictures.h"

#include <algorithm>
#include <utility>

#include "exif/tags.h"
#include "exif/tiff_view.h"

namespace velarion {
namespace {

// One entry of a multi-picture index: attributes, length, offset, dependants.
constexpr size_t kIndexEntrySize = 16;
constexpr size_t kLengthCell = 4;
constexpr size_t kOffsetCell = 8;

struct PictureIndex {
  TiffView tiff;
  std::string_view entries;
};

std::optional<PictureIndex> FindPictureIndex(const JpegHead& head) {
  const JpegSegment* segment = head.Find(kPictureIndexSegment);
  if (segment == nullptr) return std::nullopt;
  const auto tiff =
      TiffView::Open(segment->payload().substr(kPictureIndexSegment.signature.size()));
  const auto directory = tiff ? tiff->PrimaryDirectory() : std::nullopt;
  const auto entries = directory ? tiff->Bytes(*directory, tag::kPictureEntries) : std::nullopt;
  if (!entries || entries->size() < kIndexEntrySize) return std::nullopt;
  return PictureIndex{*tiff, *entries};
}

StoredDistance DistanceAt(std::string_view jpeg, size_t cell, ByteOrder order, size_t base) {
  return {cell, order, base, base + DecodeUnsigned(jpeg.substr(cell, 4), order)};
}

void AddIndexPointers(std::string_view jpeg, const JpegHead& head,
                      std::vector<StoredDistance>& pointers) {
  const std::optional<PictureIndex> index = FindPictureIndex(head);
  if (!index) return;
  const size_t base = OffsetIn(jpeg, index->tiff.block());
  for (size_t i = 1; i < index->entries.size() / kIndexEntrySize; ++i) {
    const size_t cell = OffsetIn(jpeg, index->entries) + i * kIndexEntrySize + kOffsetCell;
    const StoredDistance pointer = DistanceAt(jpeg, cell, index->tiff.order(), base);
    if (pointer.target < jpeg.size()) pointers.push_back(pointer);
  }
}

// Some cameras put a header of 32 bytes before their preview, and some spoil its first byte.
bool PreviewStartsAt(std::string_view jpeg, size_t offset) {
  return Slice(jpeg, offset + 1, 2) == "\xD8\xFF" || Slice(jpeg, offset + 33, 2) == "\xD8\xFF";
}

// The bytes of the header and the directories that a writer knows, and of their values but the
// maker note's. In a sound file none of them lies within the note.
std::vector<std::pair<size_t, size_t>> OtherTags(const TiffView& tiff, const TiffDirectory& primary,
                                                 const TiffDirectory& exif) {
  std::vector<std::optional<TiffDirectory>> directories = {
      primary, exif, tiff.SubDirectory(primary, tag::kGpsInfo),
      tiff.SubDirectory(exif, tag::kInteroperabilityOffset), tiff.DirectoryAt(primary.next)};
  std::vector<std::pair<size_t, size_t>> extents = {{0, TiffView::kHeaderSize}};
  for (const std::optional<TiffDirectory>& directory : directories) {
    if (!directory) continue;
    extents.emplace_back(directory->offset, directory->size());
    for (const TiffEntry& entry : directory->entries) {
      if (!entry.is_inline() && entry.tag != tag::kMakerNote) {
        extents.emplace_back(entry.value_offset(), entry.value_size());
      }
    }
  }
  return extents;
}

bool MayBePointer(const TiffEntry& entry) {
  return (entry.type == TiffType::kLong && entry.count == 1) ||
         (entry.type == TiffType::kUndefined && !entry.is_inline());
}

// Every maker lays out its note in its own way, so a preview pointer is known by its looks: twelve
// bytes in the form of a directory entry, in either byte order, whose value leads from the TIFF
// header or from the note to the very start of a JPEG outside the EXIF block.
void AddMakerNotePointers(std::string_view jpeg, const JpegHead& head,
                          std::vector<StoredDistance>& pointers) {
  const auto tiff = head.Exif();
  const auto primary = tiff ? tiff->PrimaryDirectory() : std::nullopt;
  const auto exif = primary ? tiff->SubDirectory(*primary, tag::kExifOffset) : std::nullopt;
  const auto note = exif ? tiff->Bytes(*exif, tag::kMakerNote) : std::nullopt;
  if (!note) return;

  const size_t header = OffsetIn(jpeg, tiff->block());
  const size_t first = OffsetIn(tiff->block(), *note);
  const auto others = OtherTags(*tiff, *primary, *exif);
  const auto is_shared = [&](size_t cell) {
    return std::ranges::any_of(others, [&](const std::pair<size_t, size_t>& extent) {
      return extent.first < cell + 4 && cell < extent.first + extent.second;
    });
  };
  for (const TiffView& view : {*tiff, tiff->Swapped()}) {
    for (size_t offset = first; offset + TiffEntry::kSize <= first + note->size(); ++offset) {
      const TiffEntry entry = *view.EntryAt(offset);
      if (!MayBePointer(entry)) continue;
      for (const size_t base : {header, header + first}) {
        const size_t target = base + entry.field;
        if (target < header + view.block().size() || !PreviewStartsAt(jpeg, target)) continue;
        pointers.push_back({header + entry.field_offset, view.order(), base, target,
                            is_shared(entry.field_offset)});
        break;
      }
    }
  }
}

}  // namespace

std::vector<StoredDistance> FindPointersToAttachedPictures(std::string_view jpeg,
                                                           const JpegHead& head) {
  std::vector<StoredDistance> pointers;
  AddIndexPointers(jpeg, head, pointers);
  AddMakerNotePointers(jpeg, head, pointers);
  return pointers;
}

std::optional<StoredDistance> FindIndexedLength(std::string_view jpeg, const JpegHead& head) {
  const std::optional<PictureIndex> index = FindPictureIndex(head);
  if (!index) return std::nullopt;
  return DistanceAt(jpeg, OffsetIn(jpeg, index->entries) + kLengthCell, index->tiff.order(), 0);
}

}  // namespace velarion
