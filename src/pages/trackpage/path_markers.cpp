/*
 * Writes the start, end and point markers of a track as script statements. For each marker a
 * helper gathers a set of template values, with the info text built as HTML and then turned into a
 * script string; the public functions collect these sets in order and render them with one
 * template call. WriteSegmentMarkers only supplies the drawn segments to WritePathMarkersV3. Rows
 * index the whole track from 0 and are shown with 1 added.
 */
#include "pages/trackpage/path_markers.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/edition.h"
#include "base/language.h"
#include "base/numbers.h"
#include "pages/dms.h"
#include "pages/escaping.h"
#include "pages/page_template.h"
#include "track/data_views.h"

namespace velarion {
namespace {

// The icon numbers of the page's createMarker().
constexpr int kStartIcon = 18;
constexpr int kEndIcon = 4;

// Escapes both parts, so callers pass plain text; text that is already escaped would be escaped
// twice.
std::string Line(std::string_view label, std::string_view value) {
  return fmt::format("{}: {}<br>", HtmlText(label), HtmlText(value));
}

std::string Heading(size_t row) { return fmt::format("RazaZuz Pathmark{}<br>", row + 1); }

// Plain text, not yet escaped: PathMarker escapes it itself, while PointMarker leaves that to
// Line.
std::string TimeText(const PageContext& context, const PageTrack& track, size_t row) {
  return context.formats.DateAndTime(track.ShownTime(row));
}

// Gives the speed in knots, as the point holds it, without conversion or rounding.
std::string SpeedLine(const Language& language, const TrackPoint& point) {
  return Line(language.LangText("Google_Dlg", "lang_20033", "Speed") + '(' +
                  language.LangText("Google_Dlg", "lang_20027", "knot") + ')',
              GeneralNumber(point.speed));
}

TemplateValues PathMarker(const PageContext& context, const PageTrack& track, size_t row,
                          int icon) {
  const TrackPoint& point = track.points[row];
  std::string html =
      Heading(row) + DmsCoordinateText(point.position, context.formats) + "<br>" +
      Line(context.language.LangText("Google_Dlg", "lang_20034", "Timezone"), context.zone_label) +
      HtmlText(TimeText(context, track, row)) + "<br>";
  // Only the map-only layout adds the speed to start and end markers; in the others the text ends
  // with the time.
  if (context.layout == LayoutMode::kMapOnly) html += SpeedLine(context.language, point);
  return {
      {"row", row + 1}, {"position", point.position}, {"icon", icon}, {"html", ScriptString(html)}};
}

TemplateValues PointMarker(const PageContext& context, const PageTrack& track, size_t row) {
  const TrackPoint& point = track.points[row];
  const Language& language = context.language;
  const auto shown = [&](double degrees) { return context.formats.Number(GeneralNumber(degrees)); };
  const std::string html =
      Heading(row) +
      Line(language.LangText("Google_Dlg", "lang_20030", "Longitude"),
           shown(point.position.longitude)) +
      Line(language.LangText("Google_Dlg", "lang_20031", "Latitude"),
           shown(point.position.latitude)) +
      Line(language.LangText("Google_Dlg", "lang_20035", "GMT"), TimeText(context, track, row)) +
      SpeedLine(language, point);

  // A point between the ends keeps the empty value and so names no icon. The first row is tested
  // last and wins: in a track of one point, row 0 is also the final row, and its marker gets the
  // start icon.
  TemplateValue icon;
  if (row + 1 == track.points.size()) icon = kEndIcon;
  if (row == 0) icon = kStartIcon;
  return {{"row", row + 1},
          {"latitude", point.position.latitude},
          {"longitude", point.position.longitude},
          {"icon", icon},
          {"html", ScriptString(html)}};
}

}  // namespace

std::string WritePathMarkersV3(const PageContext& context, const PageTrack& track,
                               std::span<const RowRange> segments) {
  TemplateValue::Rows markers;
  for (const RowRange& segment : segments) {
    // Both ends are rows of the track and part of the segment. Two segments give four markers, in
    // the order start, end, start, end.
    markers.push_back(PathMarker(context, track, segment.first, kStartIcon));
    markers.push_back(PathMarker(context, track, segment.last, kEndIcon));
  }
  return RenderTemplate("trackpage/path_markers.mustache", {{"markers", std::move(markers)}});
}

std::string WriteSegmentMarkers(const PageContext& context, const PageTrack& track) {
  return WritePathMarkersV3(context, track, DrawnSegments(track.points));
}

std::string WriteTrackPointMarkersV2(const PageContext& context, const PageTrack& track) {
  TemplateValue::Rows markers;
  // Every row gets a marker, so the page grows with the track's length; an empty track renders the
  // template with an empty list.
  for (size_t row = 0; row < track.points.size(); ++row) {
    markers.push_back(PointMarker(context, track, row));
  }
  return RenderTemplate("trackpage/point_markers.mustache", {{"markers", std::move(markers)}});
}

}  // namespace velarion
