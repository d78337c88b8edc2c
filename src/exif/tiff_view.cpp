/*
 * Decodes TIFF directories and values from slices of the block that are checked against its end.
 * Open picks the byte order from the first two bytes, DirectoryAt turns an offset into a list of
 * entries, and the value getters find an entry by its tag and slice out its bytes. A directory
 * holds offsets and no data, so it must be used with a view of the same block in the same byte
 * order. The bytes and texts returned point into the block and are valid as long as it is.
 */
#include "exif/tiff_view.h"

#include <algorithm>
#include <array>
#include <string>

namespace velarion {

// The table is indexed by the type number: three values of type 5 take 3 * 8 = 24 bytes. The count
// is widened first, because 0x20000000 of them make 2^32 bytes, which 32 bits would wrap to 0 and
// so pass off as inline.
uint64_t TiffEntry::value_size() const {
  static constexpr std::array<uint8_t, 14> kTypeSizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
  constexpr size_t kUtf8 = 129;
  const auto index = static_cast<size_t>(type);
  if (index == kUtf8) return count;
  return index < kTypeSizes.size() ? uint64_t{count} * kTypeSizes[index] : 0;
}

const TiffEntry* TiffDirectory::Find(uint16_t tag) const {
  const auto entry = std::ranges::find(entries, tag, &TiffEntry::tag);
  return entry == entries.end() ? nullptr : &*entry;
}

std::optional<TiffView> TiffView::Open(std::string_view block) {
  if (block.size() < kHeaderSize) return std::nullopt;
  if (block.starts_with("II")) return TiffView(block, ByteOrder::kLittleEndian);
  if (block.starts_with("MM")) return TiffView(block, ByteOrder::kBigEndian);
  return std::nullopt;
}

// An offset below 8 would lie in the header, so a `next` of 0 leads to no directory. One entry
// outside the block voids the whole directory, which also stops the loop when the count is too
// large.
std::optional<TiffDirectory> TiffView::DirectoryAt(uint32_t offset) const {
  const std::optional<uint32_t> count = Unsigned(offset, 2);
  if (offset < kHeaderSize || !count) return std::nullopt;

  TiffDirectory directory{.offset = offset};
  size_t position = directory.offset + 2;
  for (uint32_t i = 0; i < *count; ++i, position += TiffEntry::kSize) {
    const std::optional<TiffEntry> entry = EntryAt(position);
    if (!entry) return std::nullopt;
    directory.entries.push_back(*entry);
  }
  // Some writers end the block right behind the last entry: what is missing counts as zeros.
  std::string next(block_.substr(position, 4));
  // `position` is right behind something that was read whole, the last entry or the count, so it
  // is at most the block's size and substr does not throw. It gives 0 to 4 bytes here.
  next.resize(4);
  directory.next = DecodeUnsigned(next, order_);
  return directory;
}

std::optional<TiffDirectory> TiffView::PrimaryDirectory() const {
  // The dereference holds because Open lets no block through that is shorter than the header.
  return DirectoryAt(*Unsigned(4, 4));
}

std::optional<TiffDirectory> TiffView::SubDirectory(const TiffDirectory& parent,
                                                    uint16_t tag) const {
  const std::optional<uint32_t> offset = Number(parent, tag);
  return offset ? DirectoryAt(*offset) : std::nullopt;
}

std::optional<TiffEntry> TiffView::EntryAt(size_t offset) const {
  if (!Slice(block_, offset, TiffEntry::kSize)) return std::nullopt;
  return TiffEntry{.tag = static_cast<uint16_t>(*Unsigned(offset, 2)),
                   .type = static_cast<TiffType>(*Unsigned(offset + 2, 2)),
                   .count = *Unsigned(offset + 4, 4),
                   .field = *Unsigned(offset + 8, 4),
                   .field_offset = offset + 8};
}

std::optional<std::string_view> TiffView::Bytes(const TiffDirectory& directory,
                                                uint16_t tag) const {
  const TiffEntry* entry = directory.Find(tag);
  return entry ? Slice(block_, entry->value_offset(), entry->value_size()) : std::nullopt;
}

std::optional<std::string_view> TiffView::Text(const TiffDirectory& directory, uint16_t tag) const {
  const std::optional<std::string_view> bytes = Bytes(directory, tag);
  if (!bytes) return std::nullopt;
  return bytes->substr(0, bytes->find('\0'));
}

std::optional<uint32_t> TiffView::Number(const TiffDirectory& directory, uint16_t tag) const {
  const TiffEntry* entry = directory.Find(tag);
  if (entry == nullptr || entry->value_size() == 0 || !entry->is_inline()) return std::nullopt;
  // A SHORT fills the first two bytes of the field. In big-endian order 00 06 00 00 is 6, but four
  // bytes read as one number would give 393216.
  return Unsigned(entry->field_offset, entry->type == TiffType::kShort ? 2 : entry->value_size());
}

std::vector<uint32_t> TiffView::Numbers(const TiffDirectory& directory, uint16_t tag) const {
  const TiffEntry* entry = directory.Find(tag);
  const std::optional<std::string_view> bytes = Bytes(directory, tag);
  // Bytes is also empty when the tag is missing, so `entry` is not null below this line.
  if (!bytes) return {};
  size_t size = 0;
  if (entry->type == TiffType::kShort) size = 2;
  if (entry->type == TiffType::kLong || entry->type == TiffType::kIfd) size = 4;
  if (size == 0) return {};
  std::vector<uint32_t> numbers;
  for (size_t i = 0; i + size <= bytes->size(); i += size) {
    numbers.push_back(DecodeUnsigned(bytes->substr(i, size), order_));
  }
  return numbers;
}

TiffView TiffView::Swapped() const {
  return {block_,
          order_ == ByteOrder::kBigEndian ? ByteOrder::kLittleEndian : ByteOrder::kBigEndian};
}

std::optional<uint32_t> TiffView::Unsigned(uint64_t offset, size_t size) const {
  const std::optional<std::string_view> bytes = Slice(block_, offset, size);
  if (!bytes) return std::nullopt;
  return DecodeUnsigned(*bytes, order_);
}

}  // namespace velarion
