/*
 * Turns stops and single rows of a track into script statements that place map markers with an
 * info text. The marker writers look up the point by its row, build the text as HTML, make it a
 * script string as the last step and fill a template. The pages behind the lists share OpenMarker,
 * while the track pages' stop and speeding markers use another template. WriteStopPlaybackTriggers
 * instead gathers all its rows and renders them together.
 */
#include "pages/trackpage/list_markers.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/language.h"
#include "base/numbers.h"
#include "base/regional_formats.h"
#include "pages/dms.h"
#include "pages/escaping.h"
#include "pages/page_template.h"
#include "track/data_views.h"
#include "track/statistics.h"
#include "track/track.h"

namespace velarion {
namespace {

constexpr LangKey kZoneLabel = {"Google_Dlg", "lang_20034", "Timezone"};

// As the single-point and the speeding list show them.
std::string SpeedText(const TrackPoint& point) {
  // The point's speed is in knots. It is converted before it is rounded, so 10 knots become 18.52
  // and show as 18.5; rounding first would let the factor enlarge the rounding error.
  return GeneralNumber(RoundToTenth(point.speed * kKilometresPerKnot));
}

std::string AltitudeText(const TrackPoint& point) { return GeneralNumber(point.altitude); }

// The result is already escaped for HTML, so callers insert it as it is; escaping it again would
// show the entities to the reader.
std::string TimeText(const PageContext& context, const PageTrack& track, size_t row) {
  return HtmlText(context.formats.DateAndTime(track.ShownTime(row)));
}

// The pages of the lists give a row's time as its list shows it, without the zone that the list
// names at a change of zone.
std::string ListedTimeText(const PageContext& context, const PageTrack& track, size_t row) {
  // A track without listed times, or with fewer of them than rows, falls back to its own time for
  // this row.
  if (row >= track.listed_times.size()) return TimeText(context, track, row);
  std::string_view time = track.listed_times[row];
  // Without a zone, find gives npos and substr keeps the whole text; "08:30:00 (GMT+8)" becomes
  // "08:30:00".
  time = time.substr(0, time.find(" ("));
  return HtmlText(std::string(time));
}

std::string ZoneLine(const PageContext& context) {
  return HtmlText(context.language.LangText(kZoneLabel)) + ": " + HtmlText(context.zone_label);
}

// "<br>From: ...<br>To  : ...<br><br>Time_Elapse: ..." after the zone line.
// The stop list's texts come with its times; the track pages' own stop markers take the track's.
std::string StayText(const PageContext& context, const PageTrack& track, const Stop& stop,
                     bool listed) {
  // Picks one function pointer for both ends of the stop. This works only while the two functions
  // have the same signature.
  const auto time = listed ? ListedTimeText : TimeText;
  return fmt::format("{}<br>From: {}<br>To  : {}<br><br>Time_Elapse: {}", ZoneLine(context),
                     time(context, track, stop.rows.first), time(context, track, stop.rows.last),
                     HtmlText(DurationText(stop.time)));
}

// The marker of a stop on the track pages shows how long it lasted by its colour.
std::string_view KindOptions(StopKind kind) {
  // These are names of script variables, which must match those that WriteListMarkerTools defines.
  if (kind == StopKind::kLong) return "orangemarkerOptions";
  return kind == StopKind::kMedium ? "bluemarkerOptions" : "greenmarkerOptions";
}

// The stop list's page shows a long stop with the plain marker.
std::string ListedKindOptions(StopKind kind) {
  // The result brings its own comma: a medium stop gives ", bluemarkerOptions", while a long one
  // gives nothing, so that no further argument is written.
  return kind == StopKind::kLong ? "" : fmt::format(", {}", KindOptions(kind));
}

// These numbers are for the script and so bypass the regional formats that the visible texts use;
// a decimal comma would split one argument into two.
TemplateValues PointValues(const TrackPoint& point) {
  return {{"latitude", GeneralNumber(point.position.latitude)},
          {"longitude", GeneralNumber(point.position.longitude)}};
}

// `options` is empty or starts with a comma, unlike the bare name that the track marker template
// gets. `html` is finished HTML; ScriptString is applied here, so callers must not apply it
// themselves.
std::string OpenMarker(const TrackPoint& point, std::string_view options, size_t row,
                       const std::string& html) {
  TemplateValues values = PointValues(point);
  values.merge(TemplateValues{
      {"options", std::string(options)}, {"row", row + 1}, {"html", ScriptString(html)}});
  return RenderTemplate("trackpage/open_marker.mustache", values);
}

}  // namespace

std::string WriteListMarkerTools(const PageContext& context) {
  return RenderTemplate("trackpage/list_marker_tools.mustache",
                        {{"pictures", context.PictureBase()}});
}

std::string WriteStopMarkersV2(const PageContext& context, const PageTrack& track,
                               const Stop& stop) {
  // The marker stands where the stop began, although its text covers the time up to the last row.
  const size_t row = stop.rows.first;
  const TrackPoint& point = track.points[row];
  const std::string html = fmt::format("RazaZuz Pathmark{}<br>{}<br>{}", row + 1,
                                       DmsCoordinateText(point.position, context.formats),
                                       StayText(context, track, stop, false));
  TemplateValues values = PointValues(point);
  values.merge(TemplateValues{{"name", fmt::format("Photo{}", row + 1)},
                              {"options", std::string(KindOptions(stop.kind()))},
                              {"html", ScriptString(html)}});
  return RenderTemplate("trackpage/track_marker.mustache", values);
}

std::string WriteStopListMarkers(const PageContext& context, const PageTrack& track,
                                 const Stop& stop) {
  const size_t row = stop.rows.first;
  const TrackPoint& point = track.points[row];
  const std::string info = DmsCoordinateText(point.position, context.formats) + "<br><br>" +
                           StayText(context, track, stop, true);
  return OpenMarker(point, ListedKindOptions(stop.kind()), row,
                    fmt::format("<small>RazaZuz Photomark {}<br>{}</small>", row + 1, info));
}

std::string WritePointMarkers(const PageContext& context, const PageTrack& track, size_t row) {
  const TrackPoint& point = track.points[row];
  const Language& language = context.language;
  const auto shown = [&](double degrees) { return context.formats.Number(GeneralNumber(degrees)); };
  const std::string info = fmt::format(
      "{}: {}<br>{}: {}<br>{}<br>Time : {}<br>Speed : {} km/hr<br>Altitude : {} m<br><br>",
      HtmlText(language.LangText("Google_Dlg", "lang_20031", "Latitude")),
      shown(point.position.latitude),
      HtmlText(language.LangText("Google_Dlg", "lang_20030", "Longitude")),
      shown(point.position.longitude), ZoneLine(context), ListedTimeText(context, track, row),
      SpeedText(point), AltitudeText(point));
  return OpenMarker(point, ", bluemarkerOptions", row,
                    fmt::format("RazaZuz Photomark {}<br>{}", row + 1, info));
}

std::string WriteSpeedingMarkers(const PageContext& context, const PageTrack& track, size_t row) {
  const TrackPoint& point = track.points[row];
  const std::string info =
      fmt::format("{}<br>{}<br>Time : {}<br>Speed : {} km/hr<br>Altitude : {} m",
                  DmsCoordinateText(point.position, context.formats), ZoneLine(context),
                  ListedTimeText(context, track, row), SpeedText(point), AltitudeText(point));
  return OpenMarker(point, ", bluemarkerOptions", row,
                    fmt::format("<small>RazaZuz Photomark {}<br>{}</small>", row + 1, info));
}

std::string WritePathMarkers(const PageContext& context, const PageTrack& track,
                             std::span<const size_t> speeding_rows, std::optional<RowRange> segment,
                             Progress* progress) {
  if (progress) {
    progress->Start(speeding_rows.size());
    progress->Set(segment ? 1 : 0);
  }
  std::string text;
  for (const size_t row : speeding_rows) {
    // Steps before the filter, because the range set above is the whole speeding list; after it,
    // the skipped rows would never be counted.
    if (progress) progress->Step();
    // For a segment of rows 10 to 20 this keeps rows 10 to 21. The extra row needs no check
    // against the track's end, since `row` comes from the list and is itself a row of the track.
    if (segment && (row < segment->first || row > segment->last + 1)) continue;
    const TrackPoint& point = track.points[row];
    const RegionalFormats& formats = context.formats;
    // A segment's page sets latitude and longitude on separate lines; the whole track's page takes
    // them as one text. The separator after the zone line differs in the same way.
    const std::string position =
        segment ? DmsLatitudeText(point.position.latitude, formats) + "<br><br>" +
                      DmsLongitudeText(point.position.longitude, formats) + " "
                : DmsCoordinateText(point.position, formats) + "<br>";
    const std::string html =
        fmt::format(" RazaZuz Pathmark {} <br>{}{}{}Time :{}<br>Speed :{}km/hr<br>", row + 1,
                    position, ZoneLine(context), segment ? " " : "<br>",
                    ListedTimeText(context, track, row), SpeedText(point));
    TemplateValues values = PointValues(point);
    values.merge(TemplateValues{{"name", fmt::format("Photo{}", row + 1)},
                                {"options", "orangeIcon"},
                                {"html", ScriptString(html)}});
    text += RenderTemplate("trackpage/track_marker.mustache", values);
  }
  return text;
}

std::string WriteStopPlaybackTriggers(const PageContext& context, const PageTrack& track,
                                      std::span<const Stop> stops, size_t first_row) {
  TemplateValue::Rows triggers;
  for (const Stop& stop : stops) {
    const size_t row = stop.rows.first;
    // Has to precede the subtractions below: they are unsigned, and an earlier row would wrap
    // round to a huge number. Stops after a segment's end are not filtered here, so the caller
    // must pass only those within it.
    if (row < first_row) continue;
    const TrackPoint& point = track.points[row];
    const std::string html = fmt::format(
        "<small>RazaZuz Photomark {}<br>{}<br><br>{}</small>", row + 1,
        DmsCoordinateText(point.position, context.formats), StayText(context, track, stop, true));
    TemplateValues values = PointValues(point);
    // The replay counts from its own first row: with `first_row` 100, a stop that begins at row
    // 130 has point 30 and next 31. The ordinal is the number of triggers kept so far, so skipped
    // stops leave no gap.
    values.merge(TemplateValues{{"point", row - first_row},
                                {"next", row - first_row + 1},
                                {"ordinal", triggers.size()},
                                {"html", ScriptString(html)}});
    triggers.push_back(std::move(values));
  }
  // With no stop left, the replay gets no trigger code at all, not a template around an empty
  // list.
  if (triggers.empty()) return {};
  return RenderTemplate("trackpage/stop_triggers.mustache", {{"triggers", std::move(triggers)}});
}

}  // namespace velarion
