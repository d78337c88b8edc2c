/*
 * Fills in the replay script for one range of the track's rows, leaving the rendering to the
 * caller. Drawing and replay see only the segment's points.
 */
#include "pages/trackpage/segment_script.h"

#include "pages/map_page_head.h"
#include "pages/page_template.h"
#include "pages/playback/track_script.h"
#include "pages/trackpage/list_markers.h"

namespace velarion {

ReplayScript SegmentPageScript(const PageContext& context, const PageTrack& track,
                               const SegmentScript& segment) {
  const RowRange rows = segment.rows;
  // The points begin at the segment's first row, so the triggers need `rows.first` to count
  // likewise: for rows 100 to 150 there are 51 points, and replay point 0 is row 100.
  return {
      .points = std::span(track.points).subspan(rows.first, rows.last - rows.first + 1),
      .round_altitudes = false,
      .sizing = TrackMapSizing(context.layout, segment.second_page),
      .setup = RenderTemplate("playback/readout_sizes.js"),
      .declarations = RenderTemplate("trackpage/segment_declarations.mustache",
                                     {{"photos", PhotoVariables(segment.photos)}}),
      .triggers = WriteStopPlaybackTriggers(context, track, segment.stops, rows.first),
      .path = RenderTemplate("trackpage/segment_lines.mustache",
                             {{"photos_open", !segment.photos.empty()}}),
  };
}

}  // namespace velarion
