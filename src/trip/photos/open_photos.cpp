/*
 * Brings photos into the trip and prepares them for matching. ListPhotos takes them from a dialog
 * or from the present list, settles the camera offset, and then reads capture times and tag pages;
 * OpenPhotoFiles follows with ReopenTrack, which does the matching. Rematch takes the same path
 * without a dialog. The offset has to be settled first, because the period shown is computed with
 * it.
 */
#include "trip/photos/open_photos.h"

#include <utility>

#include "photos/photo_list.h"
#include "photos/photo_reading.h"
#include "trip/pages/track_pages.h"
#include "trip/photos/camera_clock.h"
#include "trip/photos/comments.h"
#include "trip/photos/photo_chooser.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

// False when the user cancels.
bool AddChosenPhotos(Workspace& workspace) {
  const std::vector<std::filesystem::path> files = ChoosePhotos(workspace);
  if (files.empty()) return false;

  Trip& trip = workspace.trip;
  workspace.mode_locked = true;
  trip.pages_shown = false;
  // Photos listed earlier lose their copies too, which makes MakeReducedPhotoCopies produce them
  // anew.
  for (Photo& photo : trip.photos) photo.copies.reset();
  for (const auto& file : UnlistedFiles(trip.photos, files)) trip.photos.push_back({.file = file});
  // The first chosen file decides the folder, even if it was listed before. This follows the
  // additions because SaveTimeOffset does nothing for an empty list, and a folder without an
  // offset file would then not get one.
  LoadTimeOffset(workspace, files[0].parent_path());
  return true;
}

void ShowPeriodInCameraTime(Workspace& workspace) {
  const TrackGrid& points = workspace.trip.track->points;
  // Takes the first and last points as the ends of the period, so the track needs a point and its
  // points need to be in time order.
  workspace.trip.period = {ApplyCameraTimeOffset(points.front().utc, workspace.camera_offset),
                           ApplyCameraTimeOffset(points.back().utc, workspace.camera_offset)};
}

void ReadListedPhotos(Workspace& workspace) {
  const DateTime now = workspace.clock.LocalNow();
  PhotoReading reading = workspace.jobs.Run(
      [&](Progress& progress) { return ReadPhotos(workspace.trip.photos, now, progress); });
  workspace.trip.photos = std::move(reading.photos);
  if (!workspace.trip.photo_list_edited) SortPhotosByTime(workspace.trip.photos);
  // Comes after the list is replaced, so that what the tag pages hold is put into the photos just
  // read.
  ReadTagPages(workspace);

  workspace.view.Refresh();
  workspace.prompts.ShowFailures(
      workspace.language.FixedText("未讀取到照片拍攝時間點，請檢查照片是否匯入正確!!",
                                   "The time at which the photo was taken could not be read. "
                                   "Please check that the photos were imported correctly!!"),
      reading.misdated);
}

}  // namespace

bool ListPhotos(Workspace& workspace, const OpenPhotosRequest& request) {
  Trip& trip = workspace.trip;
  workspace.language_locked = true;
  if (request.source == PhotoSource::kList) {
    if (!trip.photos.empty()) LoadTimeOffset(workspace, trip.photo_folder);
  } else if (!AddChosenPhotos(workspace)) {
    if (request.source == PhotoSource::kPrompt) ShowTrackPage(workspace);
    return false;
  }
  if (trip.track && !trip.photos_only && !trip.photos.empty()) ShowPeriodInCameraTime(workspace);

  if (request.upload_cap && trip.photos.size() > kUploadPhotoCap) {
    // Of 73 photos the first 23 go, before time is spent on reading them. "Last" means the list's
    // order before ReadListedPhotos sorts it. The size test also keeps end() minus the cap from
    // falling before begin().
    trip.photos.erase(trip.photos.begin(), trip.photos.end() - kUploadPhotoCap);
  }
  ReadListedPhotos(workspace);

  if (trip.photos.empty() && request.report_empty_list) {
    trip.period.reset();
    workspace.prompts.Show({workspace.language.FixedText(
        "請檢查照片是否匯入正確!!", "Please check that the photos were imported correctly!!")});
  }
  return !trip.photos.empty();
}

void OpenPhotoFiles(Workspace& workspace, const OpenPhotosRequest& request) {
  if (ListPhotos(workspace, request)) {
    ReopenTrack(workspace, request.quiet, /*photo_pass=*/true);
  }
}

void Rematch(Workspace& workspace) {
  if (workspace.trip.photo_list_edited) FillMissingPhotoPositions(workspace.trip.photos);
  workspace.view.ShowPage(MainPage::kMap);
  OpenPhotoFiles(workspace, {.source = PhotoSource::kList, .report_empty_list = false});
  // Cleared last, because ListPhotos would otherwise sort the list by time and lose the order set
  // by hand. The next call then skips the filling of gaps.
  workspace.trip.photo_list_edited = false;
}

}  // namespace velarion
