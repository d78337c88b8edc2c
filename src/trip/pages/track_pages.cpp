/*
 * Renders the pages of the open track, replaces their files, and then notes the result in the trip
 * and the history. Rendering runs as a job with progress, from a context and views prepared
 * beforehand. The trip is not changed until the files are in place. Showing is a separate step
 * that relies on the small-page path noted here.
 */
#include "trip/pages/track_pages.h"

#include "base/jobs.h"
#include "pages/playback/photo_slides.h"
#include "pages/trackpage/track_path_pages.h"
#include "trip/pages/page_writing.h"
#include "trip/tracks/history_commands.h"

namespace velarion {

void WriteTrackPathPages(Workspace& workspace) {
  const bool track_only = workspace.edition.layout_mode == LayoutMode::kTrackOnly;
  WriteTrackPathPages(workspace,
                      track_only ? TrackViewListsOf(workspace, std::nullopt) : TrackViewLists());
}

void WriteTrackPathPages(Workspace& workspace, const TrackViewLists& lists) {
  Trip& trip = workspace.trip;
  if (!trip.track || trip.track->points.empty()) return;
  EnsureOutputFolder(workspace.folders.track_pages(), workspace.language);
  const auto [title, small_page, full_page] = TrackPathFilesOf(workspace);

  const PageContext context = PageContextOf(workspace);
  const PageTrack track = PageTrackOf(trip);
  // Kept apart from the trip's own table until the pages are written; a throw before that leaves
  // the old table matching the old pages.
  PhotoTable slides = MakeSlideTable(context, trip.photos);
  const MapPageHead head = HeadOfTrack(title, track, trip.photos, trip.photo_list_edited);
  const TrackPathPages pages = workspace.jobs.Run([&](Progress& progress) {
    return RenderTrackPathPages(context, head, track, slides,
                                {.stops = lists.stops, .speeding_rows = lists.speeding_rows},
                                &progress);
  });
  // The map-only layout has one page, which the program shows.
  const bool one_page = pages.small_page.empty();
  // With a single page the full page also takes the place of the small one, so that
  // `ShowTrackPage` finds a page in every layout.
  const std::filesystem::path shown_page = one_page ? full_page : small_page;
  if (one_page) {
    ReplacePageFiles({{full_page, pages.full_page}});
  } else {
    ReplacePageFiles({{small_page, pages.small_page}, {full_page, pages.full_page}});
  }

  // Comes after the replacement because it deletes the previous small page: if writing fails, that
  // page is still there to show.
  SetTrackSmallPage(trip, shown_page);
  trip.pages.track_page = full_page;
  trip.photo_table = std::move(slides);
  RecordTrackPage(workspace, full_page);
  workspace.view.ShowPage(MainPage::kMap);
}

void ShowTrackPage(Workspace& workspace) {
  const std::filesystem::path page = workspace.trip.pages.track_small_page;
  if (!page.empty()) ShowWrittenPage(workspace, page);
}

}  // namespace velarion
