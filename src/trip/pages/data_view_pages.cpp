/*
 * Computes what the stop and speeding lists hold and writes the pages that show their rows. The
 * single-row commands check their row or stop, then pass a render function to WriteDataViewPage,
 * which renders, replaces the shared file and records it. WriteSegmentPage renders two pages in a
 * job and replaces both in one call. On either path trip.pages changes after the files are
 * written, so an Error before that leaves it as it was.
 */
#include "trip/pages/data_view_pages.h"

#include <functional>

#include "base/jobs.h"
#include "base/numbers.h"
#include "pages/playback/photo_slides.h"
#include "pages/trackpage/list_pages.h"
#include "trip/pages/page_writing.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

using PointPage =
    std::function<std::string(const PageContext&, const PageTrack&, const std::string&)>;

// The single-row pages share one file, which stands in for the track's small page.
std::optional<fs::path> WriteDataViewPage(Workspace& workspace, const PointPage& render) {
  Trip& trip = workspace.trip;
  const fs::path page = DataViewPagePath(workspace);
  EnsureOutputFolder(page.parent_path(), workspace.language);
  // The title is the file's name without its extension, such as walk_path.
  const std::string text =
      render(PageContextOf(workspace), PageTrackOf(trip), page.stem().native());
  ReplacePageFiles({{page, text}});
  SetTrackSmallPage(trip, page);
  return page;
}

// The page of one point of the single-point or the speeding list.
std::optional<fs::path> WritePointListPage(Workspace& workspace, size_t row, PointList list) {
  const TrackGrid* points = TrackPointsOf(workspace.trip);
  if (!points || row >= points->size()) return std::nullopt;
  return WriteDataViewPage(
      workspace, [&](const PageContext& context, const PageTrack& track, const std::string& title) {
        // WriteDataViewPage calls this directly and not in a job, so the view is asked for its
        // size on the caller's thread.
        return RenderPointListPage(context, track, title, row, list, workspace.view.MapSize());
      });
}

}  // namespace

std::vector<Stop> StopsWithin(const Workspace& workspace, RowRange rows) {
  const TrackGrid* points = TrackPointsOf(workspace.trip);
  // rows.last is inclusive and must lie below size(): for 10 points the highest is 9. A reversed
  // range gives no stops.
  if (!points || rows.last >= points->size() || rows.first > rows.last) return {};
  const Options& options = workspace.options;
  // stop_distance and stop_time count at the fine speed alone; FindStays is not given them.
  if (options.loading_speed != LoadingSpeed::kFine) return FindStays(*points, rows);
  return FindStops(
      *points, rows,
      {.distance = options.stop_distance, .time = std::chrono::seconds(options.stop_time)});
}

std::vector<size_t> SpeedingRows(const TrackGrid& points, std::optional<double> limit_kmh) {
  std::vector<size_t> rows;
  if (!limit_kmh) return rows;
  for (size_t row = 0; row < points.size(); ++row) {
    // Speeds are held in knots. At a limit of 5 km/h, 3 knots are about 5.6 and are listed, while
    // 2.5 knots are about 4.6 and are not; a speed equal to the limit is left out.
    if (points[row].speed * kKilometresPerKnot > *limit_kmh) rows.push_back(row);
  }
  return rows;
}

TrackViewLists TrackViewListsOf(const Workspace& workspace, std::optional<double> limit_kmh) {
  const TrackGrid* points = TrackPointsOf(workspace.trip);
  if (!points) return {};
  return {.stops = StopsWithin(workspace, {0, points->size() - 1}),
          .speeding_rows = SpeedingRows(*points, limit_kmh)};
}

fs::path DataViewPagePath(const Workspace& workspace) {
  const std::optional<OpenTrack>& track = workspace.trip.track;
  // Without a track the name is just _path.html.
  return workspace.folders.program / ((track ? PageBaseName(*track) : "") + "_path.html");
}

std::optional<fs::path> WriteSinglePointPage(Workspace& workspace, size_t row) {
  return WritePointListPage(workspace, row, PointList::kSinglePoint);
}

std::optional<fs::path> WriteSpeedingPage(Workspace& workspace, size_t row) {
  return WritePointListPage(workspace, row, PointList::kSpeeding);
}

std::optional<fs::path> WriteStopListPage(Workspace& workspace, const Stop& stop) {
  const TrackGrid* points = TrackPointsOf(workspace.trip);
  if (!points || stop.rows.last >= points->size()) return std::nullopt;
  return WriteDataViewPage(
      workspace, [&](const PageContext& context, const PageTrack& track, const std::string& title) {
        return RenderStopListPage(context, track, title, stop, workspace.view.MapSize());
      });
}

std::optional<SegmentPage> WriteSegmentPage(Workspace& workspace,
                                            const SegmentPageRequest& request) {
  const TrackGrid* points = TrackPointsOf(workspace.trip);
  const RowRange rows = request.segment.rows;
  // Refused before the folder is created or a page replaced.
  if (!points || rows.last >= points->size() || rows.first > rows.last) return std::nullopt;
  Trip& trip = workspace.trip;
  EnsureOutputFolder(workspace.folders.track_pages(), workspace.language);
  const TrackPathFiles files = TrackPathFilesOf(workspace);

  std::vector<Stop> stops = StopsWithin(workspace, rows);
  const PageContext context = PageContextOf(workspace);
  const PhotoTable slides = MakeSlideTable(context, trip.photos);
  const PageTrack track = PageTrackOf(trip);
  const SegmentContent segment = {
      .rows = rows,
      .distance = workspace.formats.Number(GeneralNumber(request.segment.kilometres)),
      .marks = {.stops = stops, .speeding_rows = request.speeding_rows},
      .photos = trip.photos,
      .slides = slides};
  // The context, track and segment are prepared beforehand and captured by reference; Run hands
  // back the finished pages, so they are still alive while it renders.
  const TrackPathPages pages = workspace.jobs.Run([&](Progress& progress) {
    return RenderSegmentPages(context, track, files.small_page.stem().native(), segment, &progress);
  });
  // Both files go in one call, as the small and the full page belong to the same segment.
  ReplacePageFiles({{files.small_page, pages.small_page}, {files.full_page, pages.full_page}});

  SetTrackSmallPage(trip, files.small_page);
  trip.pages.track_page = files.full_page;
  // Moved out last, since segment was built from these stops and the rendering is done by now.
  return SegmentPage{.small_page = files.small_page, .stops = std::move(stops)};
}

}  // namespace velarion
