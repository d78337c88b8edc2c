/*
 * Refreshes pages that an edited photo list has put out of date, then opens the page that suits
 * the trip in the user's browser. Which page that is depends on the track, the photos and the
 * photos-only flag.
 */
#include "trip/pages/preview.h"

#include "base/files.h"
#include "photos/photo_list.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photos_only.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

const std::filesystem::path& PageToPreview(const Trip& trip) {
  if (trip.track && trip.photos.empty()) return trip.pages.track_page;
  return trip.photos_only ? trip.pages.photo_page : trip.pages.main_page;
}

}  // namespace

void RewriteEditedPages(Workspace& workspace) {
  Trip& trip = workspace.trip;
  if (!trip.photo_list_edited) return;
  if (trip.photos.empty()) {
    // An empty main page tells the other commands that there is no photo trip any more.
    trip.pages.main_page.clear();
    if (trip.photos_only) ClearTrack(workspace);  // it was made of the photos
    ReopenTrack(workspace, /*quiet_regenerate=*/true);
  } else if (trip.photos_only) {
    MakePhotosOnlyTrip(workspace, /*quiet=*/true);
  } else {
    FillMissingPhotoPositions(trip.photos);
    OpenPhotoFiles(workspace, {.source = PhotoSource::kList, .quiet = true});
  }
  // Cleared last, so that after an exception in the rewriting the edit still counts and the next
  // call tries again.
  trip.photo_list_edited = false;
}

void Preview(Workspace& workspace) {
  workspace.view.ShowPage(MainPage::kMap);
  RewriteEditedPages(workspace);
  // Chosen after the rewriting, which can change both the paths and the kind of trip.
  const std::filesystem::path& page = PageToPreview(workspace.trip);
  if (FileExists(page)) workspace.launcher.OpenFile(page);
}

}  // namespace velarion
