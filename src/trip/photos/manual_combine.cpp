/*
 * Ties photos to track points by hand. A tie is held on both sides, as the photo's point row and
 * position and as the track's link under that row, so the functions that make or cut one change
 * both. Texts are held twice as well, in the photo and in the link.
 */
#include "trip/photos/manual_combine.h"

#include <chrono>
#include <optional>

#include "base/numbers.h"
#include "exif/photo_properties.h"

namespace velarion {
namespace {

void TakeOffTrack(Photo& photo) {
  photo.position.reset();
  photo.point_row.reset();
}

}  // namespace

void LinkPhotoToPoint(Workspace& workspace, size_t row, size_t point_row) {
  Photo& photo = workspace.trip.photos.at(row);
  // value() throws when no track is open, so callers need one before linking or unlinking.
  OpenTrack& track = workspace.trip.track.value();
  // Must run before point_row is overwritten, or the old point would keep its link to this photo.
  if (photo.point_row) track.photo_links.erase(*photo.point_row);
  photo.position = track.points.at(point_row).position;
  photo.point_row = point_row;
  track.photo_links[point_row] = {photo.file.filename(), row, photo.photo_name, photo.description};
}

void UnlinkPhotoFromPoint(Workspace& workspace, size_t row, size_t point_row) {
  workspace.trip.track.value().photo_links.erase(point_row);
  TakeOffTrack(workspace.trip.photos.at(row));
}

void ClearCombine(Workspace& workspace) {
  if (workspace.trip.track) workspace.trip.track->photo_links.clear();
  for (Photo& photo : workspace.trip.photos) TakeOffTrack(photo);
}

void SetPhotoTexts(Workspace& workspace, size_t row, const PhotoTexts& texts) {
  Trip& trip = workspace.trip;
  Photo& photo = trip.photos.at(row);
  // Photo and link are different types that share these two members. An empty text means "leave as
  // it is", so this cannot clear one.
  const auto give_to = [&](auto& holder) {
    if (!texts.photo_name.empty()) holder.photo_name = texts.photo_name;
    if (!texts.description.empty()) holder.description = texts.description;
  };
  give_to(photo);
  if (!workspace.options.several_photos_per_point && trip.track && photo.point_row) {
    give_to(trip.track->photo_links[*photo.point_row]);
  }
}

void ShiftCameraTimes(Workspace& workspace, const std::string& difference) {
  const std::optional<int> seconds = ParseInteger(difference);
  // 86399 passes and 86400 does not, with either sign. Converting to seconds before abs also
  // covers the smallest int, whose positive value does not fit an int.
  if (!seconds || abs(std::chrono::seconds(*seconds)) >= std::chrono::days(1)) {
    throw Error(workspace.language.LangText(
        "Messages", "lang_20104", "The time difference must be whole seconds, less than a day."));
  }
  workspace.options.difference_seconds = *seconds;
  workspace.trip.photos = workspace.jobs.Run([&](Progress& progress) {
    PhotoGrid dated;
    progress.Start(workspace.trip.photos.size());
    for (Photo photo : workspace.trip.photos) {
      progress.Step();
      const std::optional<DateTime> taken = ReadPhotoExif(photo.file).capture_time;
      if (!taken) continue;
      // The shift starts from the time in the file, not from the listed one, so applying 60 twice
      // gives 60 seconds, not 120.
      photo.camera_time = *taken + std::chrono::seconds(*seconds);
      photo.photo_name = photo.file.filename();
      dated.push_back(std::move(photo));
    }
    return dated;
  });
}

}  // namespace velarion
