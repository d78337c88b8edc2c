/*
 * Makes the pages of a trip with photos and opens them. The command first makes the reduced
 * copies, then takes a view of the trip, renders and writes three files inside a job, and
 * afterwards records, numbers, shows and saves geotags. The paths and the linked flag in the trip
 * change after the files are in place, so an exception during writing leaves them alone.
 */
#include "trip/pages/photo_trip_pages.h"

#include <filesystem>

#include "pages/photopage/photo_trip_pages.h"
#include "photos/photo_list.h"
#include "trip/pages/page_writing.h"
#include "trip/photos/photo_copies.h"
#include "trip/photos/save_geotags.h"
#include "trip/tracks/history_commands.h"

namespace velarion {
namespace {

void WritePages(Workspace& workspace, const PhotoTrip& photo_trip) {
  Trip& trip = workspace.trip;
  const std::filesystem::path folder = workspace.folders.photo_pages();
  EnsureOutputFolder(folder, workspace.language);
  const std::string& title = photo_trip.title;
  // Works on a copy: entries that are not set here, such as the track's pages, carry over, and a
  // throw further down leaves `trip.pages` untouched.
  PagePaths paths = trip.pages;
  paths.main_page = folder / (title + ".html");
  paths.small_page = folder / (title + "_small.html");
  paths.photo_page = folder / (title + "_photo.html");

  const PageContext context = PageContextOf(workspace);
  trip.photo_table = workspace.jobs.Run([&](Progress&) {
    PhotoTripPages pages = RenderPhotoTripPages(context, photo_trip);
    ReplacePageFiles({{paths.main_page, pages.main_page},
                      {paths.small_page, pages.small_page},
                      {paths.photo_page, pages.photo_page}});
    // `pages` is local to the job, but a member of it would be copied on return without the move.
    // The page texts are no longer needed here, as the files have been replaced.
    return std::move(pages.photo_table);
  });
  trip.pages = std::move(paths);
  trip.web_album_linked = false;  // the new pages refer to the local photos
}

}  // namespace

void WritePhotoTripPages(Workspace& workspace, const PhotoTripRequest& request) {
  Trip& trip = workspace.trip;
  MakeReducedPhotoCopies(workspace);
  // Taken after the copies are made, since it refers to the trip's photos and must see them as
  // they now are.
  const std::optional<PhotoTrip> photo_trip = PhotoTripOf(workspace);
  if (!photo_trip) return;

  WritePages(workspace, *photo_trip);
  if (request.record_in_history) RecordTrackPage(workspace, trip.pages.main_page);
  // A quiet run leaves the old page in the browser, and so the photos keep their numbers on it.
  if (request.quiet) return;
  NumberMarkers(trip.photos);
  ShowWrittenPage(workspace, trip.pages.small_page);
  SaveGeotags(workspace);
}

void OpenPhotoTripPage(Workspace& workspace) {
  const std::filesystem::path page = workspace.trip.pages.main_page;
  if (!page.empty()) {
    workspace.view.ShowWaitDialog();
    workspace.launcher.OpenFile(page);
  } else if (workspace.trip.track) {
    WritePhotoTripPages(workspace);
  }
}

}  // namespace velarion
