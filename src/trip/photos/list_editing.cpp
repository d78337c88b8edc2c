/*
 * Changes which photos are listed and in what order, in memory only. The edits set
 * photo_list_edited, which later keeps ListPhotos from sorting by time; emptying the list clears
 * it again. Rows are plain indexes, so a row held by a caller may mean another photo after an
 * edit.
 */
#include "trip/photos/list_editing.h"

#include <algorithm>

#include "photos/photo_list.h"
#include "photos/photo_reading.h"
#include "trip/photos/comments.h"
#include "trip/photos/photo_chooser.h"

namespace velarion {
namespace {

void ForgetEdits(Trip& trip) {
  trip.photo_list_edited = false;
  if (trip.photos_only) {
    trip.track.reset();
    trip.period.reset();
  }
}

}  // namespace

void DeletePhoto(Workspace& workspace, std::optional<size_t> row) {
  Trip& trip = workspace.trip;
  if (!row) return ForgetEdits(trip);
  const Photo& photo = trip.photos.at(*row);
  // The link goes first, because `photo` refers into the list and is no longer valid after the
  // erasure.
  if (trip.track && photo.point_row) trip.track->photo_links.erase(*photo.point_row);
  trip.photos.erase(trip.photos.begin() + *row);
  trip.photo_list_edited = true;
}

void DeleteAllPhotos(Workspace& workspace) {
  workspace.trip.photos.clear();
  workspace.trip.no_photo_matched = false;
  ForgetEdits(workspace.trip);
}

void InsertPhotos(Workspace& workspace, size_t row) {
  PhotoGrid& photos = workspace.trip.photos;
  // Tested before the chooser opens, since the new photos borrow this photo's point.
  if (photos.at(row).position_state == PositionState::kUnplaced) return;
  const std::vector<std::filesystem::path> files = UnlistedFiles(
      photos,
      ChoosePhotos(workspace, workspace.language.FixedText("要插入的圖片", "Photos to insert")));
  PhotoGrid inserted =
      workspace.jobs.Run([&](Progress& progress) { return ReadDatedPhotos(files, progress); });
  if (inserted.empty()) return;

  for (Photo& photo : inserted) {
    // Only the point's row is borrowed; the position itself is not filled in here.
    photo.point_row = photos[row].point_row;
    photo.position_state = PositionState::kBorrowed;
    photo.match_seconds = kUnmeasuredMatchSeconds;
  }
  photos.insert(photos.begin() + row + 1, inserted.begin(), inserted.end());
  workspace.trip.photo_list_edited = true;
  ReadTagPages(workspace);
}

size_t MovePhoto(Workspace& workspace, size_t row, int steps) {
  PhotoGrid& photos = workspace.trip.photos;
  // Signed arithmetic lets a move up from row 0 give -1, which the range test catches, instead of
  // wrapping to a huge row.
  const ptrdiff_t target = static_cast<ptrdiff_t>(row) + steps;
  if (target < 0 || target >= std::ssize(photos)) return row;

  const auto from = photos.begin() + row;
  const auto to = photos.begin() + target;
  if (steps > 0) {
    // The photos in between shift by one and keep their order: in A B C D, moving row 1 down by 2
    // gives A C D B.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  workspace.trip.photo_list_edited = true;
  return target;
}

}  // namespace velarion
