/*
 * Finds where a track stayed and writes a map page with a marker at each such place.
 * FindStopPageStops walks the points once with a Window that sums distance and time step by step.
 * WriteStopPage turns each stop into a marker at its first point, with a text of its times, and
 * adds the map's controls, centre and size. The points must be in order of travel, since both sums
 * run from neighbour to neighbour.
 */
#include "pages/playback/stop_page.h"

#include <chrono>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/geo_point.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pages/escaping.h"
#include "pages/page_markers.h"
#include "pages/page_template.h"
#include "track/data_views.h"
#include "track/geodesy.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

// This is path length and not distance from a centre, so moving to and fro within a small place
// uses it up as well.
constexpr double kStayRadius = 50;  // metres, summed over the steps
constexpr std::chrono::seconds kShortestStopPageStay = 300s;

struct Window {
  double metres = 0;
  std::chrono::seconds time{0};

  // Adds the step that ends at `row`, so `row` must be at least 1.
  void Add(const TrackGrid& points, size_t row) {
    metres += DistanceMeters(points[row - 1].position, points[row].position);
    time += StepTime(points, row - 1);
  }
};

// One of the three zoom controls always comes first; the overview and the map type follow only if
// wanted, so the list has one to three rows.
TemplateValue::Rows Controls(const StopPageMap& map) {
  TemplateValue::Rows controls;
  const auto add = [&](std::string_view name) { controls.push_back({{"name", name}}); };
  if (map.control == 0) {
    add("GSmallMapControl()");
  } else {
    add(map.control == 1 ? "GLargeMapControl()" : "GSmallZoomControl ()");
  }
  if (map.overview) add("GOverviewMapControl ()");
  if (map.type_control) add("GMapTypeControl()");
  return controls;
}

// "latitude, longitude"
std::string MeanPosition(const TrackGrid& points) {
  double latitude = 0;
  double longitude = 0;
  for (const TrackPoint& point : points) {
    latitude += point.position.latitude;
    longitude += point.position.longitude;
  }
  const double count = static_cast<double>(points.size());
  return GeneralNumber(latitude / count) + ", " + GeneralNumber(longitude / count);
}

}  // namespace

// Take six points with steps of 60, 10, 20 and 25 m, then any fifth, at 120 s each. The first step
// alone reaches 50 m and is dropped. The next three sum to 10, 30 and 55 m, so the run closes at
// point 4 with 360 s and gives the stop from 2 to 4. The search would go on at point 5 with an
// empty window.
std::vector<Stop> FindStopPageStops(const TrackGrid& points) {
  std::vector<Stop> stops;
  Window window;
  // The first point has no step before it, and starts nothing.
  for (size_t row = 1; row < points.size(); ++row) {
    window.Add(points, row);
    // The window already holds the step that leads to this point, although the stop's rows begin
    // here.
    const size_t first = row;
    if (window.metres >= kStayRadius) {
      window = {};
      continue;
    }
    bool at_end = false;
    while (window.metres < kStayRadius) {
      // Stops extending at the second-to-last point, so the last point never closes a run. The
      // test adds to `row` because subtracting from a small unsigned size could wrap round.
      if (row + 2 >= points.size()) {
        at_end = true;
        break;
      }
      window.Add(points, ++row);
    }
    // The window is not emptied here, but no stop can follow: at most the last point is left, and
    // it either empties the window or ends up here again.
    if (at_end) continue;
    // A stay of exactly 300 s is not a stop. The window is emptied in either case, so the next run
    // shares no step with this one.
    if (window.time > kShortestStopPageStay) stops.push_back({{first, row}, window.time});
    window = {};
  }
  return stops;
}

std::string WriteStopPage(const PageContext& context, const PageTrack& track,
                          const StopPageMap& map) {
  TemplateValue::Rows markers;
  for (const Stop& stop : FindStopPageStops(track.points)) {
    const auto time = [&](size_t row) {
      return HtmlText(context.formats.DateAndTime(track.ShownTime(row)));
    };
    const GeoPoint position = track.points[stop.rows.first].position;
    // The times are escaped as HTML first, and the whole text, with its own line breaks, is then
    // made a script string. The other order would escape for the wrong reader.
    markers.push_back({{"latitude", position.latitude},
                       {"longitude", position.longitude},
                       {"html", ScriptString(fmt::format(
                                    "From {} To {}<br>Elapse Time = {}<br>", time(stop.rows.first),
                                    time(stop.rows.last), stop.time.count()))}});
  }
  const std::string api =
      fmt::format("{}maps?file=api&amp;v=2&amp;{}{}", WebAddress(context.service.map_api_base),
                  page_marker::kMapKey, PercentEncode(context.service.service_map_key));
  return RenderTemplate("playback/stop_page.mustache",
                        {{"api", api},
                         {"controls", Controls(map)},
                         {"centre", MeanPosition(track.points)},
                         {"icon", context.PictureBase() + "mapfiles/marker_orange.png"},
                         {"markers", std::move(markers)},
                         {"width", MapSizeInBrowser(map.size).width},
                         {"height", MapSizeInBrowser(map.size).height}});
}

}  // namespace velarion
