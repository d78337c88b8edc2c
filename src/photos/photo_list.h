#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "photos/photo.h"

namespace velarion {

// The `match_seconds` of a photo whose position does not come from its own time.
inline constexpr int kUnmeasuredMatchSeconds = 500;

// The row of the photo with exactly this path.
std::optional<size_t> FindPhoto(const PhotoGrid& photos, const std::filesystem::path& file);

// Those of `files` that are not listed, each once.
std::vector<std::filesystem::path> UnlistedFiles(const PhotoGrid& photos,
                                                 std::vector<std::filesystem::path> files);

// Photos of one camera time keep their order.
void SortPhotosByTime(std::span<Photo> photos);

// Gives each photo without a position the position and the track point of the nearest earlier
// photo that has one; the first photo takes those of the first later one. A photo with none to
// borrow from, and one that the matching left unplaced, stay without. A position of 0, 0 counts
// as none.
void FillMissingPhotoPositions(PhotoGrid& photos);

// Numbers the photos that have a position from 0, as the pages do; the others get no number. The
// markers are new, so none is being dragged.
void NumberMarkers(PhotoGrid& photos);

}  // namespace velarion
