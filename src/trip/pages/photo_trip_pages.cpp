#include "trip/pages/photo_trip_pages.h"

#include <algorithm>

#include "pages/photopage/photo_trip_pages.h"
#include "photos/photo_list.h"
#include "trip/pages/page_writing.h"
#include "trip/photos/photo_copies.h"
#include "trip/photos/save_geotags.h"
#include "trip/tracks/history_commands.h"

namespace velarion {
namespace {

void WritePages(Workspace& workspace) {
  Trip& trip = workspace.trip;
  const std::filesystem::path folder = workspace.folders.photo_pages();
  EnsureOutputFolder(folder, workspace.language);
  const std::string title = PageBaseName(*trip.track);
  PagePaths paths = trip.pages;
  paths.main_page = folder / (title + ".html");
  paths.small_page = folder / (title + "_small.html");
  paths.photo_page = folder / (title + "_photo.html");

  const PageContext context = PageContextOf(workspace);
  trip.photo_table = workspace.jobs.Run([&](Progress&) {
    PhotoTripPages pages = RenderPhotoTripPages(
        context, {.title = title,
                  .track = PageTrackOf(*trip.track),
                  .photos = trip.photos,
                  .photos_only = trip.photos_only,
                  .photo_list_edited = trip.photo_list_edited,
                  .use_photo_time_zone = workspace.options.use_photo_time_zone});
    ReplacePageFiles({{paths.main_page, pages.main_page},
                      {paths.small_page, pages.small_page},
                      {paths.photo_page, pages.photo_page}});
    return std::move(pages.photo_table);
  });
  trip.pages = std::move(paths);
}

}  // namespace

void WritePhotoTripPages(Workspace& workspace, const PhotoTripRequest& request) {
  Trip& trip = workspace.trip;
  MakeReducedPhotoCopies(workspace);
  const auto has_position = [](const Photo& photo) { return photo.position.has_value(); };
  if (!trip.track || std::ranges::none_of(trip.photos, has_position)) return;

  WritePages(workspace);
  if (request.record_in_history) RecordTrackPage(workspace, trip.pages.main_page);
  // A quiet run leaves the old page in the browser, and so the photos keep their numbers on it.
  if (request.quiet) return;
  NumberMarkers(trip.photos);
  ShowWrittenPage(workspace, trip.pages.small_page);
  SaveGeotags(workspace);
}

}  // namespace velarion
