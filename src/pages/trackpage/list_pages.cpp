/*
 * Assembles the pages behind the lists as strings. A page for one row or one stop is a head
 * centred on its point, the marker tools, one marker and the tail. The segment pages share a
 * beginning of head, tools and markers, to which each adds its own script and body. In both kinds
 * WriteListMarkerTools must precede the list markers, which use what it defines.
 */
#include "pages/trackpage/list_pages.h"

#include "base/geo_point.h"
#include "pages/geo_bounds.h"
#include "pages/map_page_head.h"
#include "pages/playback/playback_body.h"
#include "pages/trackpage/path_markers.h"
#include "pages/trackpage/segment_script.h"

namespace velarion {
namespace {

// Centred on `point`, at the zoom of a single point; without the run marker.
std::string PointPage(const PageContext& context, const std::string& title, GeoPoint point,
                      const std::string& markers, PixelSize map_browser) {
  GeoBounds bounds;
  // Bounds that hold a single point have that point as their centre.
  bounds.Extend(point);
  return WriteMapPageHead(context, {.title = title, .bounds = bounds}) +
         WriteListMarkerTools(context) + markers + WriteMapPageTail(context, map_browser);
}

}  // namespace

std::string RenderPointListPage(const PageContext& context, const PageTrack& track,
                                const std::string& title, size_t row, PointList list,
                                PixelSize map_browser) {
  // Only the marker's text depends on the list. Whatever is not kSinglePoint is treated as
  // speeding, so a further kind of list would need a case of its own here.
  const std::string markers = list == PointList::kSinglePoint
                                  ? WritePointMarkers(context, track, row)
                                  : WriteSpeedingMarkers(context, track, row);
  return PointPage(context, title, track.points[row].position, markers, map_browser);
}

std::string RenderStopListPage(const PageContext& context, const PageTrack& track,
                               const std::string& title, const Stop& stop, PixelSize map_browser) {
  return PointPage(context, title, track.points[stop.rows.first].position,
                   WriteStopListMarkers(context, track, stop), map_browser);
}

TrackPathPages RenderSegmentPages(const PageContext& context, const PageTrack& track,
                                  const std::string& title, const SegmentContent& segment,
                                  Progress* progress) {
  const RowRange rows = segment.rows;
  // `last` is part of the segment, hence the 1: rows 10 to 14 are five points. The range must lie
  // within the track and hold at least one row, as front() is taken below.
  const std::span<const TrackPoint> points =
      std::span(track.points).subspan(rows.first, rows.last - rows.first + 1);
  const MapPageHead head = {.title = title,
                            .bounds = TrackBounds(points),
                            .run_marker = points.front().position,
                            .photos = segment.photos};

  std::string start = WriteMapPageHead(context, head) + WriteListMarkerTools(context);
  // Markers are written from the whole track, not from `points`, because the rows in the marks
  // count from the track's start.
  for (const Stop& stop : segment.marks.stops) start += WriteStopMarkersV2(context, track, stop);
  // The speeding list covers the whole track; passing `rows` is what limits the markers to this
  // segment.
  start += WritePathMarkers(context, track, segment.marks.speeding_rows, rows, progress);
  // Views the one range as a list of length one, which gives a single pair of start and end
  // markers.
  start += WritePathMarkersV3(context, track, std::span(&rows, 1));

  // A segment without photos shows no slides, even if the slide table has rows.
  const std::span<const PagePhoto> shown_photos =
      segment.photos.empty() ? std::span<const PagePhoto>() : std::span(segment.slides);
  const PlaybackBodies bodies =
      WritePlaybackPageBody(context, {.distance = segment.distance, .photos = shown_photos});
  // The script is made anew for each page because its map sizing depends on `second_page`;
  // everything in `start` is the same for both.
  const auto page = [&](bool second_page, const std::string& body) {
    const SegmentScript script = {.rows = rows,
                                  .stops = segment.marks.stops,
                                  .photos = segment.photos,
                                  .second_page = second_page};
    return start + WriteReplayScript(SegmentPageScript(context, track, script)) + body;
  };
  return {.small_page = page(false, bodies.first_page),
          .full_page = page(true, bodies.second_page)};
}

}  // namespace velarion
