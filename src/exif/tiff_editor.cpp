#include "exif/tiff_editor.h"

#include <algorithm>
#include <utility>

#include "exif/photo_error.h"
#include "exif/tags.h"

namespace velarion {
namespace {

using namespace std::string_view_literals;

// A photo has one such directory. The limit ends a chain that runs in a circle.
constexpr int kMostThumbnails = 8;

[[noreturn]] void FailAsDamaged() { throw PhotoError("Damaged EXIF block"); }

template <typename T>
T Intact(std::optional<T> structure) {
  if (!structure) FailAsDamaged();
  return *std::move(structure);
}

}  // namespace

std::string_view TiffEditor::EmptyBlock() { return "II*\0\x08\0\0\0\0\0\0\0\0\0"sv; }

TiffEditor::TiffEditor(std::string_view block, size_t largest_size)
    : block_(block), largest_size_(largest_size) {
  const TiffView tiff = Intact(TiffView::Open(block));
  const TiffDirectory primary = Intact(tiff.PrimaryDirectory());
  order_ = tiff.order();
  occupied_.push_back({0, TiffView::kHeaderSize});

  Survey(tiff, primary);
  Load(Ifd::kPrimary, primary);
  if (const auto exif = SurveySubDirectory(tiff, primary, tag::kExifOffset)) {
    Load(Ifd::kExif, *exif);
    SurveySubDirectory(tiff, *exif, tag::kInteroperabilityOffset);
  }
  if (const auto gps = SurveySubDirectory(tiff, primary, tag::kGpsInfo)) Load(Ifd::kGps, *gps);
  SurveyThumbnails(tiff, primary.next);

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
  if (Store(Get(Ifd::kPrimary))) block_.replace(4, 4, Encode(Get(Ifd::kPrimary).offset, 4));
  return std::move(block_);
}

// Cameras that reserve the whole segment fill what they do not use with zeros. Of those, only the
// ones behind every known structure and behind the last byte that is not zero are taken, since a
// maker note may point anywhere.
void TiffEditor::FindPadding() {
  size_t used = block_.find_last_not_of('\0') + 1;  // 0 for a block of zeros
  for (const Extent& extent : occupied_) used = std::max<size_t>(used, extent.offset + extent.size);
  padding_end_ = block_.size();
  padding_ = std::min(used + used % 2, padding_end_);
}

void TiffEditor::Load(Ifd ifd, const TiffDirectory& directory) {
  Get(ifd) = {directory, directory.size()};
}

void TiffEditor::Survey(const TiffView& tiff, const TiffDirectory& directory) {
  occupied_.push_back({directory.offset, directory.size()});
  for (const TiffEntry& entry : directory.entries) {
    if (entry.is_inline()) continue;
    Intact(Slice(tiff.block(), entry.field, entry.value_size()));
    occupied_.push_back({entry.field, entry.value_size()});
  }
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

void TiffEditor::SurveyThumbnails(const TiffView& tiff, uint32_t offset) {
  for (int count = 0; offset != 0; ++count) {
    if (count == kMostThumbnails) FailAsDamaged();
    const TiffDirectory directory = Intact(tiff.DirectoryAt(offset));
    Survey(tiff, directory);
    const Extent picture{tiff.Number(directory, tag::kThumbnailOffset).value_or(0),
                         tiff.Number(directory, tag::kThumbnailLength).value_or(0)};
    if (picture.offset != 0 && picture.size != 0) {
      Intact(Slice(tiff.block(), picture.offset, picture.size));
      occupied_.push_back(picture);
    }
    offset = directory.next;
  }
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

// Puts `bytes` in the place of `old`, or else behind the block, or else into its padding. Returns
// their offset, which is even.
size_t TiffEditor::Place(std::string_view bytes, Extent old) {
  const auto overlaps = [&](const Extent& other) {
    return other.offset < old.offset + bytes.size() && old.offset < other.offset + other.size;
  };
  if (bytes.size() <= old.size && std::ranges::count_if(occupied_, overlaps) <= 1) {
    block_.replace(old.offset, bytes.size(), bytes);
    return old.offset;
  }
  const size_t behind = block_.size() + block_.size() % 2;
  if (behind + bytes.size() > largest_size_ && padding_ + bytes.size() <= padding_end_) {
    const size_t offset = padding_;
    block_.replace(offset, bytes.size(), bytes);
    padding_ = std::min(offset + bytes.size() + bytes.size() % 2, padding_end_);
    return offset;
  }
  block_.resize(behind);
  block_.append(bytes);
  return behind;
}

// True when the directory has moved, so that its parent must follow.
bool TiffEditor::Store(Directory& directory) {
  if (!directory.changed) return false;
  std::string bytes = Encode(directory.entries.size(), 2);
  for (const TiffEntry& entry : directory.entries) {
    bytes += Encode(entry.tag, 2) + Encode(static_cast<uint16_t>(entry.type), 2) +
             Encode(entry.count, 4) + Encode(entry.field, 4);
  }
  bytes += Encode(directory.next, 4);

  const size_t old_offset = directory.offset;
  directory.offset = Place(bytes, {old_offset, directory.room});
  return directory.offset != old_offset;
}

std::string TiffEditor::Encode(uint64_t value, size_t size) const {
  return EncodeUnsigned(value, size, order_);
}

}  // namespace velarion
