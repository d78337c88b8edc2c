/*
 * Finds the drive-type logger among the mounted volumes. The letters are tried from Z down, each
 * root is listed for a track file, and the head of the first one found gives the family. The
 * search ends at that drive even when the family stays unknown.
 */
#include "logger/logger_search.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/files.h"
#include "logger/volumes.h"
#include "track/track_file_header.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FirstTrackFile(const fs::path& root) {
  const std::vector<fs::path> files = ListFiles(root);
  // The extension outranks the order of the listing: with a.dat and b.pvx in one root, b.pvx is
  // returned.
  for (const std::string_view extension : {".pvx", ".dat"}) {
    const auto found = std::ranges::find_if(files, [&](const fs::path& file) {
      return HasExtension(file, extension) && !file.filename().native().starts_with('.');
    });
    if (found != files.end()) return *found;
  }
  return std::nullopt;
}

std::optional<LoggerFamily> FamilyOf(const fs::path& track_file) {
  const std::string head = ReadFile(track_file, kTrackBlockSize);
  // The second brand never named its files ".dat".
  if (head.starts_with("QUORVENT") && HasExtension(track_file, ".dat")) return std::nullopt;

  switch (ParseTrackFileHeader(head).value_or(TrackFileHeader{}).version_code) {
    case 0:
      return std::nullopt;
    case 3:
    case 4:
      return LoggerFamily{.layout = SettingsLayout::kB};
    case 5:
      return LoggerFamily{.fixed_speed = true};
    default:
      return LoggerFamily{};
  }
}

}  // namespace

std::optional<FoundDrive> FindLogger(const std::vector<fs::path>& volumes) {
  for (char letter = 'Z'; letter >= kFirstVolumeLetter; --letter) {
    const std::optional<fs::path> root = VolumeOfLetter(volumes, letter);
    // Letters past the last volume have no root. With two volumes, Z down to G yield nothing, and
    // F is the second root.
    if (const auto track_file = root ? FirstTrackFile(*root) : std::nullopt) {
      return FoundDrive{letter, FamilyOf(*track_file)};
    }
  }
  return std::nullopt;
}

}  // namespace velarion
