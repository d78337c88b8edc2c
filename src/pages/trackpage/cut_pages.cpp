/*
 * Builds the two cutting pages as strings. The head, the segment markers and the script are
 * rendered once into a shared beginning, and each page then adds its own body. The pieces form one
 * document and must stay in this order: the markers are statements for initialize(), so they stand
 * between the head and the script.
 */
#include "pages/trackpage/cut_pages.h"

#include <optional>

#include "base/language.h"
#include "pages/geo_bounds.h"
#include "pages/map_page_head.h"
#include "pages/page_template.h"
#include "pages/playback/replay_script.h"
#include "pages/trackpage/path_markers.h"
#include "track/track.h"

namespace velarion {
namespace {

std::string WriteCutPageHead(const PageContext& context, std::string_view title,
                             const TrackGrid& points) {
  const Language& language = context.language;
  // The view comes from the bounds of all points, but the run marker stands on the first one, so
  // front() needs a grid that is not empty.
  const GeoBounds bounds = TrackBounds(points);
  return WriteDocumentStart(context.service, title) +
         RenderTemplate(
             "trackpage/cut_page_head.mustache",
             {{"centre", bounds.Centre()},
              {"south_west", bounds.south_west()},
              {"north_east", bounds.north_east()},
              {"run_marker", points.front().position},
              {"pictures", context.PictureBase()},
              {"start_point", language.FixedText("起點", "Start Point")},
              {"end_point", language.FixedText("終點", "End Point")},
              {"range", language.FixedText("範圍", "Range")},
              {"no_start", language.FixedText("請給我一個起點", "Please give me a Start Point")},
              {"delete", language.FixedText("刪除?", "Delete?")}});
}

std::string WriteCutPageScript(const PageContext& context, const TrackGrid& points) {
  // The listener is plain script text: `map` must exist when it runs, and markNearestPoint must be
  // defined in the finished page under exactly this name.
  return WriteReplayScript(
      {.replay = Replay::kNone,
       .points = points,
       .setup = "      google.maps.event.addListener(map, 'click', markNearestPoint);",
       .path = WriteTrackLines(points, std::nullopt),
       .functions = RenderTemplate("playback/track_showpic.js") +
                    RenderTemplate("trackpage/cut_page_tools.mustache",
                                   {{"pictures", context.PictureBase()}})});
}

std::string WriteCutPageBody(bool small_page) {
  return RenderTemplate("trackpage/cut_page_body.mustache", {{"small_page", small_page}});
}

}  // namespace

CutPages RenderCutPages(const PageContext& context, std::string_view title,
                        const PageTrack& track) {
  const std::string start = WriteCutPageHead(context, title, track.points) +
                            WriteSegmentMarkers(context, track) +
                            WriteCutPageScript(context, track.points);
  // The initializers are matched by position and both members are strings: swapped, they would
  // still compile and hand the cutter the full page.
  return {start + WriteCutPageBody(true), start + WriteCutPageBody(false)};
}

}  // namespace velarion
