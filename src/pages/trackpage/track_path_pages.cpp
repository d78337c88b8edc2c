/*
 * Renders a track's pages as strings, in one of two ways chosen by the layout. The photo layout
 * puts segment markers, a script and a page body together itself; the other layouts go through
 * PlaybackPages, which adds point markers or list markers and takes its bodies from the playback
 * code. In both ways the head and markers are made once, and a local function adds the script and
 * body that differ between the pages.
 */
#include "pages/trackpage/track_path_pages.h"

#include <optional>
#include <utility>

#include "base/edition.h"
#include "pages/page_bridge.h"
#include "pages/page_template.h"
#include "pages/playback/map_sizing.h"
#include "pages/playback/page_body.h"
#include "pages/playback/playback_body.h"
#include "pages/playback/replay_script.h"
#include "pages/playback/track_script.h"
#include "pages/trackpage/path_markers.h"

namespace velarion {
namespace {

// The plain playback pages of the map-only and the track-only layout.
TrackPathPages PlaybackPages(const PageContext& context, const MapPageHead& head,
                             const PageTrack& track, const PhotoTable& slides,
                             const TrackListMarks& marks, Progress* progress) {
  const bool map_only = context.layout == LayoutMode::kMapOnly;
  std::string start = WriteMapPageHead(context, head);
  if (map_only) {
    start += WriteTrackPointMarkersV2(context, track);
  } else {
    // The tools come first, since the stop and speeding markers below use the names that they
    // define.
    start += WriteListMarkerTools(context);
    for (const Stop& stop : marks.stops) start += WriteStopMarkersV2(context, track, stop);
    start += WritePathMarkers(context, track, marks.speeding_rows, std::nullopt, progress) +
             WriteSegmentMarkers(context, track);
  }

  ReplayScript path_script = PathPageScript(context, track, head.bounds, slides);
  // The replay covers the whole track, so the first row is left at 0 and trigger points equal
  // track rows.
  if (!map_only) path_script.triggers = WriteStopPlaybackTriggers(context, track, marks.stops);
  // The total distance is read from the last point, so the track must not be empty.
  const PlaybackBodies bodies = WritePlaybackPageBody(
      context, {.distance = TotalDistanceText(track.points.back().distance, context.formats),
                .photos = slides});
  const auto page = [&](bool second_page, const std::string& body) {
    return start +
           WriteReplayScript(
               TrackMapPageScript(context, path_script, {.second_page = second_page})) +
           body;
  };
  // The map-only layout has one page: it is returned as the full page, although it is made from
  // the first body and the first page's sizing, and `small_page` stays empty.
  if (map_only) return {.full_page = page(false, bodies.first_page)};
  return {.small_page = page(false, bodies.first_page),
          .full_page = page(true, bodies.second_page)};
}

}  // namespace

TrackPathPages RenderTrackPathPages(const PageContext& context, const MapPageHead& head,
                                    const PageTrack& track, const PhotoTable& slides,
                                    const TrackListMarks& marks, Progress* progress) {
  if (context.layout != LayoutMode::kPhotos) {
    return PlaybackPages(context, head, track, slides, marks, progress);
  }
  const std::string start = WriteMapPageHead(context, head) + WriteSegmentMarkers(context, track);
  ReplayScript script = PathPageScript(context, track, head.bounds, slides);
  const auto page = [&](MapSizing sizing, std::string functions, std::string ending) {
    // Both pages reuse one script object. Its sizing is replaced on each call before the script is
    // written, so nothing carries over from the page made earlier.
    script.sizing = sizing.WithStrip({.row_height = 62, .rows = slides.size()});
    return start + WriteReplayScript(script) +
           WritePageBody(context, {.distance = track.distance,
                                   .functions = std::move(functions),
                                   .ending = std::move(ending)});
  };
  // The small page carries the bridge's functions and elements; the full page has the info marker
  // tools in their place and is sized from the screen.
  return {
      .small_page = page(kSmallPageSizing, WriteBridgeFunctions(context, BridgePage::kTrack),
                         WriteBridgeElements(BridgePage::kTrack)),
      .full_page =
          page(FullPageSizing(context.screen), RenderTemplate("trackpage/info_marker_tools.js"),
               RenderTemplate("trackpage/info_marker_tools.mustache")),
  };
}

}  // namespace velarion
