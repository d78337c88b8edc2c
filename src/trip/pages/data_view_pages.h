#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "track/data_views.h"
#include "track/stops.h"
#include "trip/workspace.h"

// The pages behind the lists of the track-only layout. Each command writes its page and says where
// it lies; which browser shows it, and the wait box, are the window's part. Without an open track
// with points a command writes nothing and returns nothing. Each throws FileError when its page
// cannot be written, and then leaves the pages and `trip.pages` as they were.
namespace velarion {

// What the stop list and the speeding list hold for the open track, as the pages mark them.
struct TrackViewLists {
  std::vector<Stop> stops;            // in the order of the stop list
  std::vector<size_t> speeding_rows;  // rows of the track, rising
};

// The stops within `rows`: by the scan of the stop distance and time at the fine loading speed,
// else the logger's own stays.
std::vector<Stop> StopsWithin(const Workspace& workspace, RowRange rows);

// The rows whose speed is above `limit_kmh`; none without a limit.
std::vector<size_t> SpeedingRows(const TrackGrid& points, std::optional<double> limit_kmh);

// Both lists for the whole open track; empty without one.
TrackViewLists TrackViewListsOf(const Workspace& workspace, std::optional<double> limit_kmh);

// The one page of the single-row lists: "<track>_path.html" in the program folder.
std::filesystem::path DataViewPagePath(const Workspace& workspace);

// The single-row pages, each centred on its point at zoom 17 with that point's marker and open
// info window. The page takes the place of the track's small page in `trip.pages`, and that file
// is deleted once the page is written (a browser that shows it keeps what it shows). `row` is a
// row of the track; a row or a stop beyond the track writes nothing.
std::optional<std::filesystem::path> WriteSinglePointPage(Workspace& workspace, size_t row);
std::optional<std::filesystem::path> WriteStopListPage(Workspace& workspace, const Stop& stop);
std::optional<std::filesystem::path> WriteSpeedingPage(Workspace& workspace, size_t row);

struct SegmentPageRequest {
  Totals segment;  // a row of SegmentTotals(); its kilometres are shown
  // The speeding list. Those within the segment are marked, and one on the row after it.
  std::span<const size_t> speeding_rows;
};

struct SegmentPage {
  std::filesystem::path small_page;  // for the path browser; the full page is trip.pages.track_page
  std::vector<Stop> stops;           // the stop list now shows these
};

// The two track pages, written anew for one segment, with its stops and a replay along it.
std::optional<SegmentPage> WriteSegmentPage(Workspace& workspace,
                                            const SegmentPageRequest& request);

}  // namespace velarion
