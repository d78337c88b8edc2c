#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "base/jobs.h"
#include "base/pixel_size.h"
#include "pages/page_context.h"
#include "pages/photo_table.h"
#include "pages/trackpage/list_markers.h"
#include "pages/trackpage/track_path_pages.h"
#include "photos/photo.h"
#include "track/track.h"

// The pages behind the lists of the track-only layout. `title` is plain text, the page file's
// name without its extension.
namespace velarion {

enum class PointList { kSinglePoint, kSpeeding };

// A page for one row of a list, centred on its point at zoom 17, with the point's marker and its
// info window open. `map_browser` sizes the map in the photo layout alone.
std::string RenderPointListPage(const PageContext& context, const PageTrack& track,
                                const std::string& title, size_t row, PointList list,
                                PixelSize map_browser);
std::string RenderStopListPage(const PageContext& context, const PageTrack& track,
                               const std::string& title, const Stop& stop, PixelSize map_browser);

struct SegmentContent {
  RowRange rows;
  std::string distance;  // plain text, in km
  TrackListMarks marks;  // the stops of the segment, and the whole speeding list
  std::span<const Photo> photos;
  const PhotoTable& slides;  // from MakeSlideTable
};

// The pair of track pages, showing one segment of the track; `progress` runs while the speeding
// points are marked.
TrackPathPages RenderSegmentPages(const PageContext& context, const PageTrack& track,
                                  const std::string& title, const SegmentContent& segment,
                                  Progress* progress = nullptr);

}  // namespace velarion
