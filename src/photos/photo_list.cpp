#include "photos/photo_list.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "base/geo_point.h"

namespace velarion {

std::optional<size_t> FindPhoto(const PhotoGrid& photos, const std::filesystem::path& file) {
  const auto found = std::ranges::find(photos, file, &Photo::file);
  if (found == photos.end()) return std::nullopt;
  return found - photos.begin();
}

std::vector<std::filesystem::path> UnlistedFiles(const PhotoGrid& photos,
                                                 std::vector<std::filesystem::path> files) {
  std::unordered_set<std::string> seen;
  for (const Photo& photo : photos) seen.insert(photo.file);
  std::erase_if(files, [&](const auto& file) { return !seen.insert(file).second; });
  return files;
}

void SortPhotosByTime(std::span<Photo> photos) {
  std::ranges::stable_sort(photos, {}, &Photo::camera_time);
}

void FillMissingPhotoPositions(PhotoGrid& photos) {
  // A camera without a fix may write zeros.
  for (Photo& photo : photos) {
    if (photo.position == GeoPoint{}) photo.position.reset();
  }
  const auto first_placed =
      std::ranges::find_if(photos, [](const Photo& photo) { return !!photo.position; });
  if (first_placed == photos.end()) return;

  // The first photo looks ahead; every other one only back, so that a photo after an unplaced
  // first one is not put where a later photo was taken.
  const Photo* lender = &*first_placed;
  for (size_t row = 0; row < photos.size(); ++row) {
    Photo& photo = photos[row];
    if (!photo.position && photo.position_state != PositionState::kUnplaced && lender) {
      photo.position = lender->position;
      photo.point_row = lender->point_row;
      photo.position_state = PositionState::kBorrowed;
      photo.match_seconds = kUnmeasuredMatchSeconds;
    }
    if (photo.position) {
      lender = &photo;
    } else if (row == 0) {
      lender = nullptr;
    }
  }
}

void NumberMarkers(PhotoGrid& photos) {
  int next = 0;
  for (Photo& photo : photos) {
    photo.marker_index = photo.position ? std::optional(next++) : std::nullopt;
    photo.being_dragged = false;
  }
}

}  // namespace velarion
