#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exif/bytes.h"
#include "exif/tiff_view.h"

namespace velarion {

enum class Ifd { kPrimary, kExif, kGps };

struct Rational {
  uint32_t numerator = 0;
  uint32_t denominator = 1;
};

// Changes tags in the TIFF data of an EXIF block without moving a byte of it, because maker notes
// hold offsets that only their maker knows. A value or directory is overwritten where it stands
// when it fits and nothing else shares its bytes; otherwise it is added behind the block, or, when
// the block would then grow past `largest_size`, into the zeros that pad the end of the block
// behind everything that a reader may find in it. So setting the same tags a second time adds
// nothing.
class TiffEditor {
 public:
  // A header and an empty primary directory.
  static std::string_view EmptyBlock();

  // Throws PhotoError when anything in the block points outside it: what is added there would
  // give that pointer a meaning.
  explicit TiffEditor(std::string_view block, size_t largest_size = SIZE_MAX);

  bool Has(Ifd ifd, uint16_t tag) const { return Get(ifd).Find(tag) != nullptr; }

  // These create the tag, and its directory, when it is missing.
  void SetBytes(Ifd ifd, uint16_t tag, TiffType type, std::string_view bytes);
  void SetRationals(Ifd ifd, uint16_t tag, std::initializer_list<Rational> values);
  void SetShort(Ifd ifd, uint16_t tag, uint16_t value);

  // Does nothing when the tag is missing.
  void UpdateNumber(Ifd ifd, uint16_t tag, uint16_t value);

  void DropThumbnail();

  std::string Finish() &&;

 private:
  struct Extent {
    uint64_t offset = 0;
    uint64_t size = 0;
  };
  struct Directory : TiffDirectory {
    size_t room = 0;  // the bytes that it has at `offset`; 0 while it is not in the block
    bool changed = false;
  };

  Directory& Get(Ifd ifd) { return directories_[static_cast<size_t>(ifd)]; }
  const Directory& Get(Ifd ifd) const { return directories_[static_cast<size_t>(ifd)]; }
  void FindPadding();

  void Load(Ifd ifd, const TiffDirectory& directory);
  void Occupy(const TiffView& tiff, Extent extent);
  void Survey(const TiffView& tiff, const TiffDirectory& directory);
  void SurveyImage(const TiffView& tiff, const TiffDirectory& directory, int depth);
  size_t SurveyChain(const TiffView& tiff, uint32_t offset, int depth);
  std::optional<TiffDirectory> SurveySubDirectory(const TiffView& tiff, const TiffDirectory& parent,
                                                  uint16_t tag);
  void SurveyMakerNote(const TiffView& tiff, const TiffDirectory& exif);
  bool SurveyNoteDirectory(const TiffDirectory& directory, size_t base, Extent note,
                           const std::vector<Extent>& others);

  void Set(Ifd ifd, TiffEntry wanted, std::string_view bytes);
  size_t Place(std::string_view bytes, Extent old, size_t reach = 0);
  bool Store(Directory& directory, size_t reach = 0);
  std::string Encode(uint64_t value, size_t size) const;

  std::string block_;
  size_t largest_size_;
  size_t padding_ = 0;  // the zeros at the end of the block that nothing uses, up to padding_end_
  size_t padding_end_ = 0;
  ByteOrder order_ = ByteOrder::kLittleEndian;
  std::array<Directory, 3> directories_;
  std::vector<Extent> occupied_;        // by every known structure of the block as it came
  size_t thumbnails_size_ = 0;          // of the largest directory behind the primary one
  bool unknown_note_ = false;           // a maker note whose layout is not known
  std::set<uint32_t> surveyed_chains_;  // SubIFD chains surveyed to their end
};

}  // namespace velarion
