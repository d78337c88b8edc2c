#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/geo_point.h"
#include "exif/photo_copy_set.h"

// Writing changes the EXIF block and nothing else, and replaces the file in one step. A file that
// cannot be tagged safely stays as it is and comes back as a failure. Different files may be
// written at the same time, so a batch is a ParallelFor over these functions.
namespace velarion {

struct Geotag {
  GeoPoint position;
  std::optional<DateTime> camera_time;  // for the three date tags; empty leaves them alone
};

// Says in the user's photo how its position came about.
enum class DraggedMark : char { kMatched = 0, kSetByHand = '1' };

// Writes into the user's photo, and syncs it to disk.
[[nodiscard]] std::optional<FileFailure> WritePhotoGeotag(const std::filesystem::path& photo,
                                                          const Geotag& geotag, DraggedMark mark);

// For a position that was picked on the map.
[[nodiscard]] inline std::optional<FileFailure> WriteBatchPhotoGeotag(
    const std::filesystem::path& photo, const Geotag& geotag) {
  return WritePhotoGeotag(photo, geotag, DraggedMark::kSetByHand);
}

// Writes into those of the three copies that exist, without a mark. Returns the first failure.
[[nodiscard]] std::optional<FileFailure> WriteCopiesGeotag(const PhotoCopySet& copies,
                                                           const Geotag& geotag);

// The same in memory. Throws PhotoError.
std::string WithGeotag(std::string_view jpeg, const Geotag& geotag,
                       std::optional<DraggedMark> mark);

}  // namespace velarion
