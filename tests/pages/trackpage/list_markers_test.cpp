/*
 * Checks the script text that puts markers on the map for stops, single points, speeding points
 * and the replay's holds. One fixture track of eight points serves all tests, and its odd times
 * and places are chosen to appear in the texts. Rows count from 0 in the calls, but the names and
 * numbers shown to the reader count from 1. Times come from the track plus its shift, unless the
 * track carries the times of a list, which the list pages and the speeding markers then show
 * instead.
 */
#include "pages/trackpage/list_markers.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <numeric>

#include "base/edition.h"
#include "base/language.h"
#include "base/regional_formats.h"
#include "net/service_settings.h"
#include "track/track.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each line ends in CR LF.
std::string Lines(std::initializer_list<std::string_view> lines) {
  // An empty string in the list gives a blank line, which the expected scripts contain too.
  return std::accumulate(
      lines.begin(), lines.end(), std::string(),
      [](std::string text, std::string_view line) { return text.append(line).append("\r\n"); });
}

struct ListMarkers : testing::Test {
  ListMarkers() {
    for (int i = 0; i < 8; ++i) {
      // Speeds are in knots: 10 is printed as 18.5 km/h, from 10 times 1.852.
      points.push_back({.utc = *MakeDateTime({2024, 5, 1, 8, 0, 0}) + 40s * i,
                        .position = {0.5, -121.5},
                        .altitude = 123.46,
                        .speed = 10});
    }
    // Row 4 is at 08:02:40, so row 6 moves to 09:04:45, and with the shift of 8 hours the texts
    // show 16:02:40 to 17:04:45. Row 7 keeps 08:04:40 and now lies before row 6, so the times of
    // this track do not rise throughout.
    points[6].utc = points[4].utc + 3725s;  // a stay from row 4 to row 6
    points[7].position = {-0.25, 0.25};
  }

  // Takes the time from the two rows, so changing a point's time changes the expected length as
  // well: rows 4 to 6 give 3725 s, or 1 hour, 2 min and 5 seconds.
  Stop StopOf(size_t first, size_t last) const {
    return {{first, last}, points[last].utc - points[first].utc};
  }

  ServiceSettings service{.regional_base_address = "http://pictures/"};
  Language language;
  RegionalFormats formats{.decimal_separator = ','};
  PageContext context{.service = service,
                      .language = language,
                      .formats = formats,
                      .layout = LayoutMode::kTrackOnly,
                      .zone_label = " (GMT+08:00) <Taipei>"};
  TrackGrid points;
  // Built while `points` is still empty, since the constructor's body fills the grid later. The
  // tests therefore rely on the track referring to the grid and not holding a copy, and `points`
  // has to be declared before it.
  PageTrack track{.points = points, .time_shift = 8h};
};

// The apostrophe carries a backslash because the text stands in a script string. The decimal comma
// belongs to such texts; coordinates in the script itself keep the point, as a comma there would
// start another argument.
constexpr std::string_view kPosition =
    R"(<b>N</b> 0&deg;30\'0,00&quot <b>W</b> 121&deg;30\'0,00&quot)";
constexpr std::string_view kStay =
    "Timezone:  (GMT+08:00) &lt;Taipei&gt;<br>From: 2024/05/01 16:02:40<br>"
    "To  : 2024/05/01 17:04:45<br><br>Time_Elapse:  1 hour,  2 min,  5 seconds";

TEST_F(ListMarkers, StopOfTheTrackPages) {
  EXPECT_EQ(
      WriteStopMarkersV2(context, track, StopOf(4, 6)),
      Lines({"        var Photo5= new GLatLng(0.5,-121.5,0);",
             "        description =\"<small>RazaZuz Pathmark5<br>" + std::string(kPosition) +
                 "<br>" + std::string(kStay) + "</small>\"",
             "        map.addOverlay(TrackMarker(Photo5, bluemarkerOptions, description));"}));
}

TEST_F(ListMarkers, StopOfTheStopListsPage) {
  const std::string info = "\"<small>RazaZuz Photomark 5<br>" + std::string(kPosition) +
                           "<br><br>" + std::string(kStay) + "</small>\");";
  // GPoint takes the longitude first, GLatLng the latitude, so the same place is `-121.5,0.5` here
  // and `0.5,-121.5` in the track pages. The window text appears twice: once for a click, and once
  // to open it as soon as the page has loaded.
  EXPECT_EQ(WriteStopListMarkers(context, track, StopOf(4, 6)),
            Lines({"", "        Stop = new GMarker (new GPoint (-121.5,0.5,0), bluemarkerOptions);",
                   "        map.addOverlay(Stop);",
                   "         GEvent.addListener (Stop, \"click\", function() {",
                   "        Stop.openInfoWindowHtml(" + info, "         });", "",
                   "        Stop.openInfoWindowHtml(" + info}));
}

TEST_F(ListMarkers, StopsShowTheirLengthByColour) {
  struct Case {
    std::chrono::seconds time;
    std::string_view track_pages;
    std::string_view stop_list;
  };
  // Each limit belongs to the shorter kind: 1200 s is still green and 7200 s still blue. For the
  // longest stops the stop list passes no options, so its marker has the map's default icon, while
  // the track pages name an orange one.
  for (const Case& kind :
       {Case{1200s, "greenmarkerOptions", ",0), greenmarkerOptions);"},
        Case{1201s, "bluemarkerOptions", ",0), bluemarkerOptions);"},
        Case{7200s, "bluemarkerOptions", ",0), bluemarkerOptions);"},
        Case{7201s, "orangemarkerOptions", ",0));"}, Case{9000s, "orangemarkerOptions", ",0));"}}) {
    const Stop stop = {{1, 2}, kind.time};
    EXPECT_THAT(WriteStopMarkersV2(context, track, stop),
                HasSubstr("(Photo2, " + std::string(kind.track_pages) + ", description)"));
    EXPECT_THAT(WriteStopListMarkers(context, track, stop),
                HasSubstr("GPoint (-121.5,0.5" + std::string(kind.stop_list) + "\r\n"));
  }
}

TEST_F(ListMarkers, PointsOfTheSingleRowPages) {
  // Latitude and longitude are plain degrees with the regional comma here, yet speed and altitude
  // keep the point. The speeding page below gives the same row in degrees, minutes and seconds.
  const std::string point_info =
      "\"RazaZuz Photomark 8<br>Latitude: -0,25<br>Longitude: 0,25<br>Timezone:  (GMT+08:00) "
      "&lt;Taipei&gt;<br>Time : 2024/05/01 16:04:40<br>Speed : 18.5 km/hr<br>Altitude : 123.46 "
      "m<br><br>\");";
  EXPECT_EQ(WritePointMarkers(context, track, 7),
            Lines({"", "        Stop = new GMarker (new GPoint (0.25,-0.25,0), bluemarkerOptions);",
                   "        map.addOverlay(Stop);",
                   "         GEvent.addListener (Stop, \"click\", function() {",
                   "        Stop.openInfoWindowHtml(" + point_info, "         });", "",
                   "        Stop.openInfoWindowHtml(" + point_info}));

  EXPECT_THAT(WriteSpeedingMarkers(context, track, 7),
              HasSubstr("        Stop.openInfoWindowHtml(\"<small>RazaZuz Photomark 8<br><b>S</b> "
                        R"(0&deg;15\'0,00&quot <b>E</b> 0&deg;15\'0,00&quot<br>Timezone:  )"
                        "(GMT+08:00) &lt;Taipei&gt;<br>Time : 2024/05/01 16:04:40<br>Speed : "
                        "18.5 km/hr<br>Altitude : 123.46 m</small>\");\r\n"));
}

TEST_F(ListMarkers, SpeedingPointsOnTheTrackAndOnASegment) {
  const size_t speeding[] = {0, 2, 7};
  EXPECT_EQ(WritePathMarkers(context, track, {}), "");
  // The text for several points is the text of each, joined in order, so no marker depends on the
  // one before it.
  EXPECT_EQ(WritePathMarkers(context, track, speeding),
            WritePathMarkers(context, track, std::span(speeding).first(2)) +
                WritePathMarkers(context, track, std::span(speeding).last(1)));
  EXPECT_THAT(
      WritePathMarkers(context, track, std::span(speeding).last(1)),
      Lines({"        var Photo8= new GLatLng(-0.25,0.25,0);",
             "        description =\"<small> RazaZuz Pathmark 8 <br><b>S</b> "
             R"(0&deg;15\'0,00&quot <b>E</b> 0&deg;15\'0,00&quot<br>Timezone:  (GMT+08:00) )"
             "&lt;Taipei&gt;<br>Time :2024/05/01 16:04:40<br>Speed :18.5km/hr<br></small>\"",
             "        map.addOverlay(TrackMarker(Photo8, orangeIcon, description));"}));

  // A segment marks the row after its last too.
  const std::string on_segment = WritePathMarkers(context, track, speeding, RowRange{1, 6});
  EXPECT_THAT(on_segment, Not(HasSubstr("Photo1=")));
  EXPECT_THAT(on_segment, HasSubstr("Photo3="));
  // This is row 7, the one point with south and east. On a segment the two coordinates are set
  // apart by two breaks, and a blank stands before the time.
  EXPECT_THAT(on_segment,
              HasSubstr(R"(<b>S</b> 0&deg;15\'0,00&quot<br><br><b>E</b> 0&deg;15\'0,00&quot )"
                        "Timezone:  (GMT+08:00) &lt;Taipei&gt; Time :"));

  // The progress runs over the whole speeding list, on a segment's page too.
  for (const std::optional<RowRange> segment :
       {std::optional<RowRange>(), std::optional(RowRange{1, 6})}) {
    Progress progress;
    progress.Start(10);
    EXPECT_EQ(WritePathMarkers(context, track, speeding, segment, &progress),
              WritePathMarkers(context, track, speeding, segment));
    // Row 0 gets no marker on the segment but still has to count as a step, or the progress would
    // end below 100.
    EXPECT_EQ(progress.Percent(), 100);
  }
}

TEST_F(ListMarkers, ReplayHoldsAtEachStop) {
  const Stop stops[] = {StopOf(4, 6), StopOf(1, 2)};
  const std::string info = "Stop.openInfoWindowHtml(\"<small>RazaZuz Photomark 5<br>" +
                           std::string(kPosition) + "<br><br>" + std::string(kStay) +
                           "</small>\");";
  // In the script, `k` counts the stops begun and `c` those closed, so each block runs once. The
  // test is `x>=4` and then sets `x=4`, which brings a replay that has jumped past the row back to
  // it. The window closes from the next row on.
  EXPECT_EQ(WriteStopPlaybackTriggers(context, track, std::span(stops).first(1)),
            Lines({"          if( (x>=4)&&(k==0) ){", "            x=4;", "            showpos(x);",
                   "            Stop = new GMarker (new GPoint (-121.5,0.5,0));",
                   "            map.addOverlay(Stop);", "            " + info,
                   "            interval = 5000;", "            k++;", "          }",
                   "          if( (x>=5)&&(c==0)){", "            c++;",
                   "            map.closeInfoWindow();", "            map.removeOverlay (Stop);",
                   "          }"}));

  // On a segment's page `pos` starts at the segment; the texts keep the rows of the track.
  const std::string on_segment = WriteStopPlaybackTriggers(context, track, stops, 1);
  EXPECT_THAT(on_segment, HasSubstr("if( (x>=3)&&(k==0) ){\r\n            x=3;"));
  // The second stop waits for `k==1`: stops are numbered by their order in the list, even though
  // this one lies earlier on the track. Row 1 less the segment's start of 1 gives 0.
  EXPECT_THAT(on_segment, HasSubstr("if( (x>=0)&&(k==1) ){"));
  EXPECT_THAT(on_segment, HasSubstr("if( (x>=1)&&(c==1)){"));
  EXPECT_THAT(on_segment, HasSubstr("RazaZuz Photomark 2<br>"));
  EXPECT_THAT(WriteStopPlaybackTriggers(context, track, {}), IsEmpty());
}

// The lists show the times in the zone of the track's longitude, and the speeds rounded; their
// pages give a row's time and speed as the row shows them, and the track's own markers keep the
// track's times.
TEST_F(ListMarkers, ThePagesOfTheListsGiveWhatTheirRowsShow) {
  // Whole hours equal to the row number cannot be mistaken for the track's own times, so an
  // expected text shows which source was used.
  std::vector<std::string> listed;
  for (int row = 0; row < 8; ++row) listed.push_back(fmt::format("2024/05/01 0{}:00:00", row));
  listed[4] += " (-8)";  // where the list names a new zone
  track.listed_times = listed;
  points[7].speed = 40;  // 74.08 km/h
  const Stop stop = StopOf(4, 6);
  // The note `(-8)` after the listed time of row 4 must not reach the marker's text.
  const std::string stay = "From: 2024/05/01 04:00:00<br>To  : 2024/05/01 06:00:00<br>";
  EXPECT_THAT(WriteStopListMarkers(context, track, stop), HasSubstr(stay));
  EXPECT_THAT(WriteStopPlaybackTriggers(context, track, std::vector{stop}), HasSubstr(stay));
  const std::string point = "Time : 2024/05/01 07:00:00<br>Speed : 74.1 km/hr<br>";
  EXPECT_THAT(WritePointMarkers(context, track, 7), HasSubstr(point));
  EXPECT_THAT(WriteSpeedingMarkers(context, track, 7), HasSubstr(point));
  EXPECT_THAT(WritePathMarkers(context, track, std::vector<size_t>{7}),
              HasSubstr("Time :2024/05/01 07:00:00<br>Speed :74.1km/hr"));

  EXPECT_THAT(WriteStopMarkersV2(context, track, stop), HasSubstr(kStay));
}

TEST_F(ListMarkers, VariableTextsCannotLeaveTheirString) {
  // The quote could end the script string, and a browser ends a script block at `</script` even
  // inside a string, so neither tag may appear as it is in the result.
  context.zone_label = "\"</script><script>alert(1)</script>";
  for (const std::string& text :
       {WriteStopMarkersV2(context, track, StopOf(4, 6)), WritePointMarkers(context, track, 1),
        WriteStopPlaybackTriggers(context, track, std::vector{StopOf(4, 6)})}) {
    EXPECT_THAT(text, Not(HasSubstr("</script")));
    EXPECT_THAT(text, Not(HasSubstr("<script>")));
  }
}

}  // namespace
}  // namespace velarion
