#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace velarion {

// A logger file is one head and any number of records, all of this size.
inline constexpr size_t kTrackBlockSize = 16;

enum class RecordLayout {
  kOld,         // seconds in steps of four; the tag bit lies in the date-time word
  kWholeKnots,  // the only one with a not-written bit
  kTenthKnots,
};

struct TrackFileHeader {
  std::string_view bytes;  // the form in which we write this head
  int version_code = 0;    // 0 to 6

  RecordLayout layout() const;
};

// The nine heads that we write.
std::span<const TrackFileHeader> TrackFileHeaderTable();

bool HasBrandTag(std::string_view file_bytes);

// The head that the bytes start with. An unknown brand or version reads as the old layout; the
// second brand never had that, so there it reads as code 1. Empty for erased memory and for XML.
std::optional<TrackFileHeader> ParseTrackFileHeader(std::string_view file_bytes);

}  // namespace velarion
