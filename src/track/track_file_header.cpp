/*
 * Recognises a logger file by its first bytes and tells from the version code how its records are
 * laid out. ParseTrackFileHeader turns down erased memory and XML, then looks for a match in one
 * table of heads, and otherwise falls back on a default. It returns the table's padded form, not
 * the file's own bytes.
 */
#include "track/track_file_header.h"

#include <array>

#include "base/text.h"

namespace velarion {
namespace {

constexpr std::string_view kFirstBrand = "Parvelle";
constexpr std::string_view kSecondBrand = "QUORVENT";
constexpr std::string_view kErasedTag = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";

constexpr TrackFileHeader kOldHead = {"Parvelle00000000", 0};
constexpr TrackFileHeader kCodeOneHead = {"ParvelleV1.01000", 1};

// No two heads agree in the 13 or 15 characters that Matches compares, so their order does not
// matter to the parser.
constexpr std::array<TrackFileHeader, 9> kHeads = {{
    kCodeOneHead,
    kOldHead,
    {"ParvelleV1.02000", 2},
    {"ParvelleV1.03000", 3},
    {"ParvelleV2.00000", 4},
    {"ParvelleV3.00000", 5},
    {"ParvelleV1.04000", 6},
    {"QUORVENTH V1.000", 1},
    {"QUORVENTH V2.000", 4},
}};

// Loggers also write a version without its padding zeros: the first brand ends it with a zero
// byte after five characters, the second with a blank after seven.
bool Matches(std::string_view bytes, const TrackFileHeader& head) {
  const bool first_brand = head.bytes.starts_with(kFirstBrand);
  const size_t length = first_brand ? 13 : 15;
  // "ParvelleV1.02" and a zero byte match "ParvelleV1.02000". The size test comes first, so that
  // bytes[length] exists.
  return bytes.starts_with(head.bytes) ||
         (bytes.size() > length && bytes.starts_with(head.bytes.substr(0, length)) &&
          bytes[length] == (first_brand ? '\0' : ' '));
}

}  // namespace

RecordLayout TrackFileHeader::layout() const {
  if (version_code == 0) return RecordLayout::kOld;
  return version_code == 1 ? RecordLayout::kWholeKnots : RecordLayout::kTenthKnots;
}

std::span<const TrackFileHeader> TrackFileHeaderTable() { return kHeads; }

bool HasBrandTag(std::string_view file_bytes) {
  return file_bytes.starts_with(kFirstBrand) || file_bytes.starts_with(kSecondBrand);
}

std::optional<TrackFileHeader> ParseTrackFileHeader(std::string_view file_bytes) {
  const std::string_view text = WithoutByteOrderMark(file_bytes);
  if (file_bytes.starts_with(kErasedTag) || text.starts_with("<?xml") || text.starts_with("<gpx")) {
    return std::nullopt;
  }
  for (const TrackFileHeader& head : kHeads) {
    if (Matches(file_bytes, head)) return head;
  }
  // Bytes without a brand get the old head here, so a result alone does not prove a logger file;
  // TrackFile then looks at the records.
  return file_bytes.starts_with(kSecondBrand) ? kCodeOneHead : kOldHead;
}

}  // namespace velarion
