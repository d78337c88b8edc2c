/*
 * Gathers from the workspace what the page renderers take, and puts their finished texts on disk
 * and in the map browser. A page command builds its context and its track or trip view here,
 * renders from them, hands the texts to one replacement step, and then notes the paths in
 * `trip.pages` and shows a page. The views point into the workspace, so they have to be used up
 * before the track or the photos change.
 */
#include "trip/pages/page_writing.h"

#include <algorithm>
#include <list>

#include "base/file_replacement.h"
#include "base/files.h"
#include "photos/time_zone_table.h"

namespace velarion {

PageContext PageContextOf(const Workspace& workspace) {
  // A negative row means that there is no zone to name; the label is then left empty rather than
  // indexing the table with it.
  const int zone_row = workspace.options.ShownZoneRow(workspace.edition.layout_mode);
  return {.service = workspace.service,
          .language = workspace.language,
          .formats = workspace.formats,
          .layout = workspace.edition.layout_mode,
          .screen = workspace.view.ScreenSize(),
          .zone_label = zone_row < 0 ? "" : TimeZoneTable()[zone_row].Label()};
}

PageTrack PageTrackOf(const OpenTrack& track) {
  return {track.points, track.time_shift, track.statistics.distance_total};
}

PageTrack PageTrackOf(const Trip& trip) {
  PageTrack track = PageTrackOf(*trip.track);
  // Lists made for another state of the track give none.
  if (trip.views.times.size() == track.points.size()) track.listed_times = trip.views.times;
  return track;
}

std::string PageBaseName(const OpenTrack& track) { return track.file.stem(); }

TrackPathFiles TrackPathFilesOf(const Workspace& workspace) {
  const std::filesystem::path folder = workspace.folders.track_pages();
  TrackPathFiles files{.title = PageBaseName(workspace.trip.track.value()) + "_path"};
  files.small_page = folder / (files.title + "_small.html");
  files.full_page = folder / (files.title + ".html");
  return files;
}

void SetTrackSmallPage(Trip& trip, const std::filesystem::path& page) {
  // The paths are compared first because a page is often rewritten under its old name; without the
  // test the file just written would be deleted.
  if (trip.pages.track_small_page != page) RemoveFile(trip.pages.track_small_page);
  trip.pages.track_small_page = page;
}

std::optional<PhotoTrip> PhotoTripOf(const Workspace& workspace, std::string_view suffix) {
  const Trip& trip = workspace.trip;
  const auto has_position = [](const Photo& photo) { return photo.position.has_value(); };
  // `none_of` is true for an empty list, so a trip without photos gives none as well.
  if (!trip.track || std::ranges::none_of(trip.photos, has_position)) return std::nullopt;
  return PhotoTrip{.title = PageBaseName(*trip.track).append(suffix),
                   .track = PageTrackOf(*trip.track),
                   .photos = trip.photos,
                   .photos_only = trip.photos_only,
                   .photo_list_edited = trip.photo_list_edited,
                   .use_photo_time_zone = workspace.options.use_photo_time_zone};
}

void ReplacePageFiles(std::initializer_list<PageFile> pages) {
  // A list builds each replacement in place and does not move it when the next one is added.
  std::list<FileReplacement> replacements;
  for (const PageFile& page : pages) {
    // Every text is written and flushed before the first commit. If the third of three pages does
    // not fit on the disk, the throw comes while all three old files still stand.
    replacements.emplace_back(page.file).Write(page.text);
    replacements.back().Flush();
  }
  for (FileReplacement& replacement : replacements) replacement.Commit();
}

void ShowWrittenPage(Workspace& workspace, const std::filesystem::path& page) {
  workspace.view.ShowMap(page);
  workspace.view.ShowWaitDialog();
  workspace.trip.pages_shown = true;
}

}  // namespace velarion
