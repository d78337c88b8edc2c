#include "exif/tiff_editor.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "exif/photo_error.h"
#include "exif/tags.h"

namespace velarion {
namespace {

using namespace std::string_view_literals;

// A photo has one such directory. The limit ends a chain that runs in a circle.
constexpr int kMostThumbnails = 8;
// SubIFDs within SubIFDs; the limit ends a tree that runs in a circle.
constexpr int kDeepestSubDirectory = 4;
// Makers put a signature, a version and a byte-order mark before the directory of their note.
constexpr size_t kLongestNoteHeader = 20;
// What a maker note of unknown layout holds may end in zeros: a text in a field of fixed length, or
// a row of black pixels. None of those ends this far behind its last byte that is not zero.
constexpr size_t kUnknownNoteTail = 4096;

// The places and sizes of the parts of a directory's picture.
constexpr std::pair<uint16_t, uint16_t> kPictureParts[] = {
    {tag::kStripOffsets, tag::kStripByteCounts},
    {tag::kTileOffsets, tag::kTileByteCounts},
    {tag::kThumbnailOffset, tag::kThumbnailLength}};

[[noreturn]] void FailAsDamaged() { throw PhotoError("Damaged EXIF block"); }

template <typename T>
T Intact(std::optional<T> structure) {
  if (!structure) FailAsDamaged();
  return *std::move(structure);
}

// Entries of known types in the order of their tags, as every maker writes them.
bool LooksLikeDirectory(const TiffDirectory& directory) {
  const auto known_type = [](const TiffEntry& entry) {
    const auto type = static_cast<uint16_t>(entry.type);
    return type != 0 && type <= static_cast<uint16_t>(TiffType::kIfd);
  };
  const std::vector<TiffEntry>& entries = directory.entries;
  return !entries.empty() && std::ranges::all_of(entries, known_type) &&
         std::ranges::adjacent_find(entries, std::greater_equal{}, &TiffEntry::tag) ==
             entries.end();
}

}  // namespace

std::string_view TiffEditor::EmptyBlock() { return "II*\0\x08\0\0\0\0\0\0\0\0\0"sv; }

TiffEditor::TiffEditor(std::string_view block, size_t largest_size)
    : block_(block), largest_size_(largest_size) {
  const TiffView tiff = Intact(TiffView::Open(block));
  const TiffDirectory primary = Intact(tiff.PrimaryDirectory());
  order_ = tiff.order();
  occupied_.push_back({0, TiffView::kHeaderSize});

  SurveyImage(tiff, primary, 0);
  Load(Ifd::kPrimary, primary);
  const std::optional<TiffDirectory> exif = SurveySubDirectory(tiff, primary, tag::kExifOffset);
  if (exif) {
    Load(Ifd::kExif, *exif);
    SurveySubDirectory(tiff, *exif, tag::kInteroperabilityOffset);
  }
  if (const auto gps = SurveySubDirectory(tiff, primary, tag::kGpsInfo)) Load(Ifd::kGps, *gps);
  thumbnails_size_ = SurveyChain(tiff, primary.next, 0);
  if (exif) SurveyMakerNote(tiff, *exif);

  // Completes a last directory that lacks its next offset.
  for (const Extent& extent : occupied_) {
    block_.resize(std::max<size_t>(block_.size(), extent.offset + extent.size));
  }
  FindPadding();
}

void TiffEditor::SetBytes(Ifd ifd, uint16_t tag, TiffType type, std::string_view bytes) {
  Set(ifd, {tag, type, static_cast<uint32_t>(bytes.size())}, bytes);
}

void TiffEditor::SetRationals(Ifd ifd, uint16_t tag, std::initializer_list<Rational> values) {
  std::string bytes;
  for (const Rational& value : values) {
    bytes += Encode(value.numerator, 4) + Encode(value.denominator, 4);
  }
  Set(ifd, {tag, TiffType::kRational, static_cast<uint32_t>(values.size())}, bytes);
}

void TiffEditor::SetShort(Ifd ifd, uint16_t tag, uint16_t value) {
  Set(ifd, {tag, TiffType::kShort, 1}, Encode(value, 2));
}

void TiffEditor::UpdateNumber(Ifd ifd, uint16_t tag, uint16_t value) {
  const TiffEntry* old = Get(ifd).Find(tag);
  if (old == nullptr) return;
  const TiffEntry wanted{tag, old->type == TiffType::kLong ? old->type : TiffType::kShort, 1};
  Set(ifd, wanted, Encode(value, wanted.value_size()));
}

void TiffEditor::DropThumbnail() {
  Get(Ifd::kPrimary).next = 0;
  Get(Ifd::kPrimary).changed = true;
}

std::string TiffEditor::Finish() && {
  for (const auto& [ifd, pointer] :
       {std::pair(Ifd::kExif, tag::kExifOffset), std::pair(Ifd::kGps, tag::kGpsInfo)}) {
    if (Store(Get(ifd))) {
      Set(Ifd::kPrimary, {pointer, TiffType::kLong, 1}, Encode(Get(ifd).offset, 4));
    }
  }
  // Readers bound every directory behind the primary one by the bytes from that one to the end.
  Directory& primary = Get(Ifd::kPrimary);
  if (Store(primary, primary.next != 0 ? thumbnails_size_ : 0)) {
    block_.replace(4, 4, Encode(primary.offset, 4));
  }
  return std::move(block_);
}

// Cameras that reserve the whole segment fill what they do not use with zeros. Of those, only the
// ones behind every known structure and behind the last byte that is not zero are taken, since a
// structure may end in zeros, and a maker note of unknown layout may point anywhere.
void TiffEditor::FindPadding() {
  size_t used = block_.find_last_not_of('\0') + 1;  // 0 for a block of zeros
  if (unknown_note_) used += kUnknownNoteTail;
  for (const Extent& extent : occupied_) used = std::max<size_t>(used, extent.offset + extent.size);
  padding_end_ = block_.size();
  padding_ = std::min(used + used % 2, padding_end_);
}

void TiffEditor::Load(Ifd ifd, const TiffDirectory& directory) {
  Get(ifd) = {directory, directory.size()};
}

void TiffEditor::Occupy(const TiffView& tiff, Extent extent) {
  Intact(Slice(tiff.block(), extent.offset, extent.size));
  occupied_.push_back(extent);
}

void TiffEditor::Survey(const TiffView& tiff, const TiffDirectory& directory) {
  occupied_.push_back({directory.offset, directory.size()});
  for (const TiffEntry& entry : directory.entries) {
    if (!entry.is_inline()) Occupy(tiff, {entry.field, entry.value_size()});
  }
}

// A directory that describes a picture, with the parts of that picture and its SubIFDs.
void TiffEditor::SurveyImage(const TiffView& tiff, const TiffDirectory& directory, int depth) {
  Survey(tiff, directory);
  for (const auto& [offsets_tag, sizes_tag] : kPictureParts) {
    const std::vector<uint32_t> offsets = tiff.Numbers(directory, offsets_tag);
    const std::vector<uint32_t> sizes = tiff.Numbers(directory, sizes_tag);
    for (size_t i = 0; i < std::min(offsets.size(), sizes.size()); ++i) {
      if (offsets[i] != 0 && sizes[i] != 0) Occupy(tiff, {offsets[i], sizes[i]});
    }
  }
  const std::vector<uint32_t> subdirectories = tiff.Numbers(directory, tag::kSubIfds);
  if (!subdirectories.empty() && depth == kDeepestSubDirectory) FailAsDamaged();
  for (const uint32_t offset : subdirectories) {
    // A chain that several directories name is surveyed once, so that a tree of shared names
    // costs no more than its distinct directories. One that is still being surveyed is not yet
    // known, and a tree that runs in a circle still ends at the deepest level.
    if (surveyed_chains_.contains(offset)) continue;
    SurveyChain(tiff, offset, depth + 1);
    surveyed_chains_.insert(offset);
  }
}

// Returns the size of the largest directory of the chain.
size_t TiffEditor::SurveyChain(const TiffView& tiff, uint32_t offset, int depth) {
  size_t largest = 0;
  for (int count = 0; offset != 0; ++count) {
    if (count == kMostThumbnails) FailAsDamaged();
    const TiffDirectory directory = Intact(tiff.DirectoryAt(offset));
    SurveyImage(tiff, directory, depth);
    largest = std::max(largest, directory.size());
    offset = directory.next;
  }
  return largest;
}

std::optional<TiffDirectory> TiffEditor::SurveySubDirectory(const TiffView& tiff,
                                                            const TiffDirectory& parent,
                                                            uint16_t tag) {
  if (std::ranges::count(parent.entries, tag, &TiffEntry::tag) > 1) FailAsDamaged();
  // Programs that strip a directory often leave its pointer behind, empty or zero.
  const TiffEntry* pointer = parent.Find(tag);
  if (pointer == nullptr || pointer->count == 0 || pointer->field == 0) return std::nullopt;
  TiffDirectory directory = Intact(tiff.SubDirectory(parent, tag));
  Survey(tiff, directory);
  return directory;
}

// Many maker notes are a directory, behind a header of their maker's, in either byte order. Its
// values may lie behind the note's own length, at offsets that count from the block, from the note
// or from a TIFF header within the note. Every reading is taken that keeps them all in the block
// and out of the other structures, which the survey must already know.
void TiffEditor::SurveyMakerNote(const TiffView& tiff, const TiffDirectory& exif) {
  const TiffEntry* note = exif.Find(tag::kMakerNote);
  if (note == nullptr || note->is_inline()) return;
  const std::string_view bytes = *tiff.Bytes(exif, tag::kMakerNote);
  const size_t start = note->field;
  const size_t header_end = std::min(bytes.size(), kLongestNoteHeader);

  std::vector<size_t> bases = {0, start};
  for (size_t offset = 0; offset + TiffView::kHeaderSize <= header_end; offset += 2) {
    const std::string_view mark = bytes.substr(offset, 4);
    if (mark == "II*\0"sv || mark == "MM\0*"sv) bases.push_back(start + offset);
  }
  const Extent whole{start, bytes.size()};
  const std::vector<Extent> others = occupied_;
  bool known = false;
  for (const TiffView& view : {tiff, tiff.Swapped()}) {
    for (size_t offset = 0; offset + 2 <= header_end; offset += 2) {
      const std::optional<TiffDirectory> directory = view.DirectoryAt(start + offset);
      if (!directory || !LooksLikeDirectory(*directory)) continue;
      for (const size_t base : bases) {
        known = SurveyNoteDirectory(*directory, base, whole, others) || known;
      }
    }
  }
  unknown_note_ = !known;
}

// False, and nothing taken, when a value would lie outside the block, or outside the note in a
// structure of `others`.
bool TiffEditor::SurveyNoteDirectory(const TiffDirectory& directory, size_t base, Extent note,
                                     const std::vector<Extent>& others) {
  const auto in_use = [&](const Extent& value) {
    if (value.offset >= note.offset && value.offset + value.size <= note.offset + note.size) {
      return false;
    }
    return std::ranges::any_of(others, [&](const Extent& other) {
      return other.offset < value.offset + value.size && value.offset < other.offset + other.size;
    });
  };
  std::vector<Extent> extents = {{directory.offset, directory.size()}};
  for (const TiffEntry& entry : directory.entries) {
    if (entry.is_inline()) continue;
    const Extent value{base + entry.field, entry.value_size()};
    if (!Slice(block_, value.offset, value.size) || in_use(value)) return false;
    extents.push_back(value);
  }
  occupied_.insert(occupied_.end(), extents.begin(), extents.end());
  return true;
}

// A tag that stands twice gets the value twice, so that all readers agree.
void TiffEditor::Set(Ifd ifd, TiffEntry wanted, std::string_view bytes) {
  Directory& directory = Get(ifd);
  directory.changed = true;
  if (directory.Find(wanted.tag) == nullptr) {
    const auto later = std::ranges::find_if(
        directory.entries, [&](const TiffEntry& entry) { return entry.tag > wanted.tag; });
    directory.entries.insert(later, {.tag = wanted.tag});
  }

  for (TiffEntry& entry : directory.entries) {
    if (entry.tag != wanted.tag) continue;
    if (wanted.is_inline()) {
      std::string field(bytes);
      field.resize(TiffEntry::kFieldSize);
      wanted.field = DecodeUnsigned(field, order_);
    } else {
      const Extent old = entry.is_inline() ? Extent{} : Extent{entry.field, entry.value_size()};
      wanted.field = static_cast<uint32_t>(Place(bytes, old));
    }
    entry = wanted;
  }
}

// Puts `bytes` in the place of `old`, or else behind the block, or else into its padding, where
// `reach` bytes from their start lie within the block if there is room for that. Returns their
// offset, which is even.
size_t TiffEditor::Place(std::string_view bytes, Extent old, size_t reach) {
  const auto overlaps = [&](const Extent& other) {
    return other.offset < old.offset + bytes.size() && old.offset < other.offset + other.size;
  };
  if (bytes.size() <= old.size && std::ranges::count_if(occupied_, overlaps) <= 1) {
    block_.replace(old.offset, bytes.size(), bytes);
    return old.offset;
  }
  const size_t behind = block_.size() + block_.size() % 2;
  for (const size_t size : {std::max(reach, bytes.size()), bytes.size()}) {
    if (behind + size <= largest_size_) {
      block_.resize(behind);
      block_.append(bytes);
      block_.resize(behind + size);
      return behind;
    }
    if (padding_ + size <= padding_end_) {
      const size_t offset = padding_;
      block_.replace(offset, bytes.size(), bytes);
      padding_ = std::min(offset + bytes.size() + bytes.size() % 2, padding_end_);
      return offset;
    }
  }
  block_.resize(behind);
  block_.append(bytes);
  return behind;
}

// True when the directory has moved, so that its parent must follow.
bool TiffEditor::Store(Directory& directory, size_t reach) {
  if (!directory.changed) return false;
  std::string bytes = Encode(directory.entries.size(), 2);
  for (const TiffEntry& entry : directory.entries) {
    bytes += Encode(entry.tag, 2) + Encode(static_cast<uint16_t>(entry.type), 2) +
             Encode(entry.count, 4) + Encode(entry.field, 4);
  }
  bytes += Encode(directory.next, 4);

  const size_t old_offset = directory.offset;
  directory.offset = Place(bytes, {old_offset, directory.room}, reach);
  return directory.offset != old_offset;
}

std::string TiffEditor::Encode(uint64_t value, size_t size) const {
  return EncodeUnsigned(value, size, order_);
}

}  // namespace velarion
