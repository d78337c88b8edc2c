#include "pages/trackpage/track_path_pages.h"

#include "pages/page_bridge.h"
#include "pages/page_template.h"
#include "pages/playback/page_body.h"
#include "pages/playback/track_script.h"
#include "pages/trackpage/path_markers.h"

namespace velarion {

TrackPathPages RenderTrackPathPages(const PageContext& context, const MapPageHead& head,
                                    const PageTrack& track, const PhotoTable& slides) {
  const std::string start = WriteMapPageHead(context, head) + WriteSegmentMarkers(context, track);
  ReplayScript script = PathPageScript(context, track, head.bounds, slides);
  const auto page = [&](MapSizing sizing, std::string functions, std::string ending) {
    script.sizing = sizing.WithStrip({.row_height = 62, .rows = slides.size()});
    return start + WriteReplayScript(script) +
           WritePageBody(context, {.distance = track.distance,
                                   .functions = std::move(functions),
                                   .ending = std::move(ending)});
  };
  return {
      .small_page = page(kSmallPageSizing, WriteBridgeFunctions(context, BridgePage::kTrack),
                         WriteBridgeElements(BridgePage::kTrack)),
      .full_page =
          page(FullPageSizing(context.screen), RenderTemplate("trackpage/info_marker_tools.js"),
               RenderTemplate("trackpage/info_marker_tools.mustache")),
  };
}

}  // namespace velarion
