/*
 * Produces the JavaScript that a map page runs, from a ReplayScript that says what this page
 * needs. WriteReplayScript turns the points into the `pos` array and passes the page's own pieces
 * of script to one template. WriteTrackLines is meant to run earlier, since its result is a text
 * for the `path` member. Its lines name points by row, so it must be given the same points, in the
 * same order, as the script.
 */
#include "pages/playback/replay_script.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "pages/page_markers.h"
#include "pages/page_template.h"
#include "track/data_views.h"

namespace velarion {
namespace {

// Used in turn by WriteTrackLines; the fifth segment has index 4, and 4 % 4 is 0, so it takes the
// first colour again.
constexpr std::array kSegmentColours = {"FF69B4", "FF0000", "9932CC", "0000FF"};
// A knot is 1.852 km/h. The factor is ten times that, so that cutting off the fraction leaves
// whole tenths.
constexpr double kTenthsOfKmhPerKnot = 18.52;

// Latitude, longitude, km/h, metres above the sea, and whole kilometres travelled.
std::string PointEntry(const TrackPoint& point, bool round_altitude) {
  // Cut off, not rounded: 10 knots give 185.2 tenths, then 185, then 18.5 km/h. The altitude below
  // is rounded to the nearest tenth instead, or left as it is.
  const double speed = std::trunc(point.speed * kTenthsOfKmhPerKnot) / 10;
  const double altitude =
      round_altitude ? std::nearbyint(point.altitude * 10) / 10 : point.altitude;
  return fmt::format(" [{}, {}, {}, {}, {}]", GeneralNumber(point.position.latitude),
                     GeneralNumber(point.position.longitude), GeneralNumber(speed),
                     GeneralNumber(altitude), point.distance / 1000);
}

// The last point stands twice.
std::string PointArray(const ReplayScript& script) {
  // The early return also protects the call of back() below, which needs at least one point.
  if (script.points.empty()) return "[]";
  std::string text = "[\r\n";
  for (const TrackPoint& point : script.points) {
    text.append(PointEntry(point, script.round_altitudes)).append(",\r\n");
  }
  return text.append(PointEntry(script.points.back(), script.round_altitudes)).append("]");
}

// A strip becomes a list of one row, so that a template section over it is written once with both
// numbers in reach; without a strip the value stays empty. Three rows of 80 pixels give a
// thumbnails height of 240.
TemplateValue StripValues(const std::optional<MapSizing::Strip>& strip) {
  if (!strip) return {};
  return TemplateValue::Rows{
      {{"row_height", strip->row_height}, {"thumbnails_height", strip->row_height * strip->rows}}};
}

}  // namespace

std::string WriteReplayScript(const ReplayScript& script) {
  return RenderTemplate("playback/replay_script.mustache",
                        {{"replay", script.replay != Replay::kNone},
                         {"slide_show", script.replay == Replay::kSlideShow},
                         {"altitude_box", script.replay == Replay::kSlideShow ? "alti" : "alt"},
                         {"speed_preset", page_marker::kSpeedPreset},
                         {"draw_at_load", script.draw_at_load},
                         {"point_array", PointArray(script)},
                         {"max", static_cast<int>(script.points.size()) - 1},
                         {"width_margin", script.sizing.width_margin},
                         {"height_margin", script.sizing.height_margin},
                         {"old_explorer_height_margin", script.sizing.old_explorer_height_margin},
                         {"fills_window", script.sizing.fills_window},
                         {"strip", StripValues(script.sizing.strip)},
                         {"setup", script.setup},
                         {"declarations", script.declarations},
                         {"triggers", script.triggers},
                         {"path", script.path},
                         {"functions", script.functions}});
}

std::string WriteTrackLines(const TrackGrid& points, std::optional<GeoPoint> centre) {
  TemplateValue::Rows lines;
  for (const RowRange& segment : DrawnSegments(points)) {
    // The list's size before the new line is added is that line's index, and so chooses its
    // colour.
    lines.push_back({{"first", segment.first},
                     {"last", segment.last},
                     {"colour", kSegmentColours[lines.size() % kSegmentColours.size()]}});
  }
  return RenderTemplate(
      "playback/track_lines.mustache",
      {{"lines", std::move(lines)}, {"centre", centre ? *centre : TemplateValue()}});
}

}  // namespace velarion
