#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "exif/bytes.h"

namespace velarion {

// A file may hold any other number too.
enum class TiffType : uint16_t {
  kByte = 1,
  kAscii = 2,
  kShort = 3,
  kLong = 4,
  kRational = 5,
  kUndefined = 7,
  kSignedRational = 10,
  kIfd = 13,  // the offset of a directory
};

struct TiffEntry {
  static constexpr size_t kSize = 12;
  static constexpr size_t kFieldSize = 4;

  uint16_t tag = 0;
  TiffType type = TiffType::kUndefined;
  uint32_t count = 0;
  uint32_t field = 0;       // the value field read as one number
  size_t field_offset = 0;  // where that field lies

  uint64_t value_size() const;  // 0 for an unknown type
  bool is_inline() const { return value_size() <= kFieldSize; }
  size_t value_offset() const { return is_inline() ? field_offset : field; }
};

struct TiffDirectory {
  size_t offset = 0;
  std::vector<TiffEntry> entries;
  uint32_t next = 0;  // 0: none

  // With the entry count before the entries and the next offset behind them.
  size_t size() const { return 2 + entries.size() * TiffEntry::kSize + 4; }

  // The first entry of that tag, or null.
  const TiffEntry* Find(uint16_t tag) const;
};

// Reads the TIFF data of an EXIF block, which it does not own. It trusts no offset and no count:
// whatever lies partly outside the block gives no value. Offsets count from the byte-order mark.
class TiffView {
 public:
  static constexpr size_t kHeaderSize = 8;

  // Empty when the block has no whole header, or no known byte-order mark.
  static std::optional<TiffView> Open(std::string_view block);

  std::string_view block() const { return block_; }
  ByteOrder order() const { return order_; }

  std::optional<TiffDirectory> DirectoryAt(uint32_t offset) const;
  std::optional<TiffDirectory> PrimaryDirectory() const;
  std::optional<TiffDirectory> SubDirectory(const TiffDirectory& parent, uint16_t tag) const;
  std::optional<TiffEntry> EntryAt(size_t offset) const;

  // A tag's value: its bytes, its text up to the first zero byte, or its one whole number.
  std::optional<std::string_view> Bytes(const TiffDirectory& directory, uint16_t tag) const;
  std::optional<std::string_view> Text(const TiffDirectory& directory, uint16_t tag) const;
  std::optional<uint32_t> Number(const TiffDirectory& directory, uint16_t tag) const;

  // All the whole numbers of a tag of SHORTs, LONGs or directory offsets; empty for another type.
  std::vector<uint32_t> Numbers(const TiffDirectory& directory, uint16_t tag) const;

  // The same block read in the other byte order.
  TiffView Swapped() const;

 private:
  TiffView(std::string_view block, ByteOrder order) : block_(block), order_(order) {}

  std::optional<uint32_t> Unsigned(uint64_t offset, size_t size) const;

  std::string_view block_;
  ByteOrder order_;
};

}  // namespace velarion
