#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "base/jobs.h"
#include "pages/page_context.h"
#include "track/stops.h"
#include "track/track.h"

// The markers of the track-only layout's lists. They are statements inside initialize(), made with
// the older names of the map interface, and need WriteListMarkerTools before them. `row` and the
// rows of a Stop count from 0 in the track; the pages show them counted from 1. The time zone that
// they name is `context.zone_label`, the one in which the track's times are shown; the markers of
// the lists give the times as the lists show them, from `track.listed_times` when it has them,
// and speeds and altitudes as the lists show them.
namespace velarion {

// What the stop list and the speeding list give the track pages to mark.
struct TrackListMarks {
  std::span<const Stop> stops;
  std::span<const size_t> speeding_rows;  // rows of the track
};

// Defines TrackMarker(point, icon or options, html), orangeIcon and the blue, green and orange
// marker options for the statements below. Inside initialize(), before them.
std::string WriteListMarkerTools(const PageContext& context);

// The marker of one stop, on the track pages.
std::string WriteStopMarkersV2(const PageContext& context, const PageTrack& track,
                               const Stop& stop);

// The marker of the stop that the stop list's page is for, its info window open.
std::string WriteStopListMarkers(const PageContext& context, const PageTrack& track,
                                 const Stop& stop);

// The markers of the single-point list's and the speeding list's pages, their info windows open.
std::string WritePointMarkers(const PageContext& context, const PageTrack& track, size_t row);
std::string WriteSpeedingMarkers(const PageContext& context, const PageTrack& track, size_t row);

// A marker on each speeding point; on a segment's page only on those from its first row to the row
// after its last. `progress` runs over the speeding list, from one on a segment's page.
std::string WritePathMarkers(const PageContext& context, const PageTrack& track,
                             std::span<const size_t> speeding_rows,
                             std::optional<RowRange> segment = std::nullopt,
                             Progress* progress = nullptr);

// For count() of a replay whose `pos` starts at row `first_row`: the replay holds five seconds at
// each stop, with its marker and its text, and takes them away at the next step.
std::string WriteStopPlaybackTriggers(const PageContext& context, const PageTrack& track,
                                      std::span<const Stop> stops, size_t first_row = 0);

}  // namespace velarion
