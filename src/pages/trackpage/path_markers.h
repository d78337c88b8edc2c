#pragma once

#include <span>
#include <string>

#include "pages/page_context.h"
#include "track/track.h"

namespace velarion {

// Statements for initialize(): a start and an end marker for each of the segments.
std::string WritePathMarkersV3(const PageContext& context, const PageTrack& track,
                               std::span<const RowRange> segments);

// Those of every drawn segment. A track of one point gets both markers on that point.
std::string WriteSegmentMarkers(const PageContext& context, const PageTrack& track);

// Statements for initialize() of the map-only layout: a marker on every point, made with the map
// API's older names.
std::string WriteTrackPointMarkersV2(const PageContext& context, const PageTrack& track);

}  // namespace velarion
