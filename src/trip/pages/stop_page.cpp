/*
 * Writes the stop page of the open track next to the track file and sends the map browser to it.
 */
#include "trip/pages/stop_page.h"

#include "pages/playback/stop_page.h"
#include "trip/pages/page_writing.h"

namespace velarion {

std::filesystem::path StopPagePath(const OpenTrack& track) {
  // For `ride.gpx` the page is `ride_tacker.html` in the same folder, so writing it again replaces
  // the earlier one.
  return track.file.parent_path() / (PageBaseName(track) + "_tacker.html");
}

void ShowStopPage(Workspace& workspace) {
  const std::optional<OpenTrack>& track = workspace.trip.track;
  if (!track || track->points.empty()) return;
  const Options& options = workspace.options;
  const std::filesystem::path page = StopPagePath(*track);
  // `PageFile` holds a view of the text. The rendered page is a temporary that lives until this
  // whole call has ended, which is long enough for the view.
  ReplacePageFiles({{page, WriteStopPage(PageContextOf(workspace), PageTrackOf(*track),
                                         {.control = options.map_control,
                                          .overview = options.map_overview,
                                          .type_control = options.map_type_control,
                                          .size = workspace.view.MapSize()})}});
  workspace.view.ShowMap(page);
  workspace.view.ShowWaitDialog();
}

}  // namespace velarion
