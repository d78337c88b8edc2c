/*
 * Fills the lists of the track-only layout and carries out the command behind a row of each. The
 * lists live in `trip.views`; a command looks its row up there, has the page written, and then
 * changes the trip and the browsers. Points, stops and speeding rows go to the browser of single
 * rows. A segment goes to the track's own browser and narrows the point and stop lists to itself.
 */
#include "trip/pages/track_only_pages.h"

#include <optional>

#include "base/file_replacement.h"
#include "trip/pages/data_view_pages.h"
#include "trip/tracks/load_track.h"

namespace velarion {
namespace {

// Rows of a list that hold rows of the track.
template <typename List>
const auto* Entry(const List& list, size_t row) {
  // The pointer leads into the list and holds until the list is changed. A row past the end gives
  // null, which the callers take as nothing to do.
  return row < list.size() ? &list[row] : nullptr;
}

void ShowRowMap(Workspace& workspace, const std::optional<std::filesystem::path>& page,
                bool to_map_tab) {
  if (!page) return;
  Trip& trip = workspace.trip;
  // Remembered so that `ShowRowPage` can bring this browser to the front again later.
  trip.row_page = *page;
  trip.row_map_in_front = true;
  if (to_map_tab) workspace.view.ShowPage(MainPage::kMap);
  workspace.view.ShowRowMap(*page);
  workspace.view.ShowWaitDialog();
}

// None while the limit is off.
std::optional<double> SpeedLimitOf(const Options& options) {
  if (!options.speed_limit_on) return std::nullopt;
  return options.speed_limit;
}

}  // namespace

void ListWholeTrack(Workspace& workspace) {
  Trip& trip = workspace.trip;
  // Emptied first, so that without track points no rows of an earlier track remain.
  trip.views = {};
  const TrackGrid* points = TrackPointsOf(workspace.trip);
  if (!points) return;
  TrackViewLists lists = TrackViewListsOf(workspace, SpeedLimitOf(workspace.options));
  trip.views = {.times = ZoneTimeTexts(*points, workspace.formats),
                .listed = {0, points->size() - 1},
                .stops = std::move(lists.stops),
                .speeding = std::move(lists.speeding_rows),
                .segments = SegmentTotals(*points),
                .point_list = PointListRows(*points)};
}

void ShowPointPage(Workspace& workspace, size_t row) {
  const RowRange listed = workspace.trip.views.listed;
  // The list may show a segment, so its rows count from the first listed point. With points 40 to
  // 60 listed, row 5 is point 45, while row 21 would be point 61 and is ignored.
  if (!TrackPointsOf(workspace.trip) || listed.first + row > listed.last) return;
  ShowRowMap(workspace, WriteSinglePointPage(workspace, listed.first + row), false);
}

void ShowStopListPage(Workspace& workspace, size_t row) {
  const Stop* stop = Entry(workspace.trip.views.stops, row);
  if (!TrackPointsOf(workspace.trip) || !stop) return;
  // Copied, so that the page is written from a value that does not depend on the list.
  const Stop chosen = *stop;
  ShowRowMap(workspace, WriteStopListPage(workspace, chosen), true);
}

void ShowSpeedingPage(Workspace& workspace, size_t row) {
  const size_t* point = Entry(workspace.trip.views.speeding, row);
  if (!TrackPointsOf(workspace.trip) || !point) return;
  // The speeding list holds row numbers of the track itself, so no offset is added as for the
  // point list.
  ShowRowMap(workspace, WriteSpeedingPage(workspace, *point), true);
}

void ShowSegmentPage(Workspace& workspace, size_t row) {
  TrackViews& views = workspace.trip.views;
  const Totals* segment = Entry(views.segments, row);
  if (!TrackPointsOf(workspace.trip) || !segment) return;
  const Totals chosen = *segment;
  const std::optional<SegmentPage> page =
      WriteSegmentPage(workspace, {.segment = chosen, .speeding_rows = views.speeding});
  if (!page) return;

  Trip& trip = workspace.trip;
  // From here the point list counts from the segment's first row. The segment and speeding lists
  // still cover the whole track, so another segment can be picked next.
  views.listed = chosen.rows;
  views.stops = page->stops;
  trip.period = PeriodOf(trip.track->points, chosen.rows);
  trip.row_map_in_front = false;
  workspace.view.ShowPage(MainPage::kMap);
  workspace.view.ShowMap(page->small_page);
  workspace.view.ShowWaitDialog();
}

void ShowPathPages(Workspace& workspace) { workspace.trip.row_map_in_front = false; }

void ShowRowPage(Workspace& workspace) {
  // Without a row page yet there is nothing to bring forward, and the track's browser stays in
  // front.
  workspace.trip.row_map_in_front = !workspace.trip.row_page.empty();
}

void SetSpeedLimit(Workspace& workspace, bool on) { workspace.options.speed_limit_on = on; }

void SavePointCsv(Workspace& workspace) {
  const std::optional<OpenTrack>& track = workspace.trip.track;
  const std::filesystem::path source = PointCsvPath(workspace.folders);
  if (!track || !std::filesystem::exists(source)) return;
  const std::optional<std::filesystem::path> target = workspace.prompts.ChooseSaveFile(
      {.filter = "CSV (*.csv)|*.csv",
       .start = track->file.parent_path() / (track->file.stem().native() + ".csv")});
  if (!target) return;
  ReplaceWithCopy(source, *target, {.durability = Durability::kUserFile});
}

}  // namespace velarion
