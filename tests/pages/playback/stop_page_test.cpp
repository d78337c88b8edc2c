/*
 * Checks how stays are found in a track and how the page that marks them is written. Small tracks
 * are built from steps of distance and time, so that a case can sit exactly on a limit. The page
 * tests run such a track through the writer and look for the controls, the marker's place and the
 * times in the script.
 */
#include "pages/playback/stop_page.h"

#include <gmock/gmock.h>

#include "base/language.h"
#include "base/regional_formats.h"
#include "net/service_settings.h"
#include "track/geodesy.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each point `metres` north of the one before and `seconds` after it.
TrackGrid Steps(std::initializer_list<std::pair<double, int>> steps) {
  // The start point comes first, so n steps give n + 1 points and step i leads from row i to row i
  // + 1. An empty list still gives a track of one point.
  TrackGrid points = {{.utc = *MakeDateTime({2024, 5, 1, 8, 0, 0}), .position = {25, 121}}};
  for (const auto& [metres, seconds] : steps) {
    // A copy, not a reference: the steps add up from point to point, and `push_back` may move the
    // grid's memory.
    TrackPoint point = points.back();
    point.utc += std::chrono::seconds(seconds);
    // A degree of latitude, on the sphere of DistanceMeters.
    point.position.latitude += metres / DistanceMeters({0, 0}, {1, 0});
    points.push_back(point);
  }
  return points;
}

std::vector<std::pair<size_t, size_t>> RowsOf(const std::vector<Stop>& stops) {
  std::vector<std::pair<size_t, size_t>> rows;
  rows.reserve(stops.size());
  for (const Stop& stop : stops) rows.emplace_back(stop.rows.first, stop.rows.last);
  return rows;
}

TEST(StopPageStops, AStayEndsAtThePointThatLeavesIt) {
  TrackGrid points = Steps({{2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {2, 60},
                            {100, 60},
                            {100, 60}});
  // Row 11 is the point after the first step of 100 m. The rows begin at 1, but the time runs from
  // row 0: eleven steps of 60 s are 660 s.
  const std::vector<Stop> stops = FindStopPageStops(points);
  EXPECT_THAT(RowsOf(stops), ElementsAre(std::pair<size_t, size_t>{1, 11}));
  EXPECT_EQ(stops.at(0).time, 660s);
}

TEST(StopPageStops, TimeMustPassFiveMinutesWithinFiftyMetres) {
  struct Case {
    TrackGrid points;
    size_t stops;
  };
  // The limit itself is not enough: 300 s give no stop and 301 s give one. A stay is reported by
  // the point that leaves it, so the 800 slow seconds at the end of a track count as none.
  const Case cases[] = {
      // Every window reaches 50 m after five steps and 300 s.
      {Steps({{10, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}, {10, 60}}), 0},
      // The step that leaves the stay counts: 300 s, then 301 s.
      {Steps({{1, 150}, {1, 149}, {60, 1}, {60, 1}, {60, 1}}), 0},
      {Steps({{1, 150}, {1, 150}, {60, 1}, {60, 1}, {60, 1}}), 1},
      // One step of 50 m resets the window at once.
      {Steps({{51, 400}, {51, 400}, {51, 400}, {51, 400}}), 0},
      // Slow to the very end.
      {Steps({{60, 1}, {1, 200}, {1, 200}, {1, 200}, {1, 200}}), 0},
      {Steps({{1, 200}, {1, 200}, {60, 1}, {60, 1}, {1, 200}, {1, 200}, {60, 1}, {60, 1}}), 2},
      {Steps({}), 0},
  };
  for (const Case& test : cases) EXPECT_EQ(FindStopPageStops(test.points).size(), test.stops);
}

TEST(StopPage, IsAPageOfTheOlderMapInterface) {
  const ServiceSettings service{.regional_base_address = "http://pictures/",
                                .map_api_base = "http://maps.test/",
                                .service_map_key = "k&y"};
  const Language language;
  const RegionalFormats formats{.decimal_separator = ','};
  const PageContext context{.service = service, .language = language, .formats = formats};
  const TrackGrid points = Steps({{2, 200}, {2, 200}, {60, 1}, {60, 1}});
  const PageTrack track = {.points = points, .time_shift = 1h};

  const std::string page = WriteStopPage(
      context, track, {.control = 1, .overview = true, .type_control = true, .size = {845, 660}});
  // The key is encoded for the address, `&` to `%26`, while the separators between the parameters
  // are escaped for the attribute, `&` to `&amp;`.
  EXPECT_THAT(page,
              HasSubstr("<script src=\"http://maps.test/maps?file=api&amp;v=2&amp;key=k%26y\""));
  EXPECT_THAT(page, HasSubstr("        map.addControl(new GLargeMapControl());\r\n"
                              "        map.addControl(new GOverviewMapControl ());\r\n"
                              "        map.addControl(new GMapTypeControl());\r\n"
                              "        map.setCenter(new GLatLng(25.0003"));
  // The marker stands at row 1, 2 m north of the start, or about 0.000018 degrees.
  EXPECT_THAT(page, HasSubstr("        var point = new GLatLng(25.0000179"));
  // Row 1 is 200 s after 08:00 and row 3 is 401 s after it; the shift of one hour makes them
  // 09:03:20 and 09:06:41. The elapsed time counts from row 0, so it is 401 and not the 201
  // seconds between the two times shown.
  EXPECT_THAT(page, HasSubstr("        map.addOverlay(createMarker(point, \"From 2024/05/01 "
                              "09:03:20 To 2024/05/01 09:06:41<br>Elapse Time = 401<br>\"));"));
  EXPECT_THAT(page, HasSubstr("<div id=\"mymap\" style=\"width: 800px; height: 600px\"></div>"));
  EXPECT_THAT(page, HasSubstr("icon.image = \"http://pictures/mapfiles/marker_orange.png\";"));
  EXPECT_THAT(page, Not(HasSubstr("uds")));

  // `setCenter` follows the map control directly, so an `overview` that is not set adds no line.
  EXPECT_THAT(WriteStopPage(context, track, {.control = 0, .type_control = false}),
              AllOf(HasSubstr("map.addControl(new GSmallMapControl());\r\n        map.setCenter("),
                    Not(HasSubstr("GMapTypeControl"))));
  EXPECT_THAT(WriteStopPage(context, track, {.control = 2}),
              HasSubstr("map.addControl(new GSmallZoomControl ());"));
}

}  // namespace
}  // namespace velarion
