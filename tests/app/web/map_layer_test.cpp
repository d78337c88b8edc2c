/*
 * Tests the map script that the local service hands out in place of the online one, by loading
 * small pages and looking at both their state and their painted pixels. Page() writes a document
 * that makes a map and then runs the test's script; TestPage opens it, and Evaluate changes it
 * afterwards. The script's variables are globals, so later calls can reach them. Painting lags
 * behind the calls, so pixels are polled and not read once.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QImage>
#include <QTest>

#include "app/support/page_probe.h"
#include "support/local_service.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MapLayer : public testing::Test {
 protected:
  // `script` runs while the page is read, with `map` made and `g` for google.maps.
  std::filesystem::path Page(std::string_view script, std::string_view size = "height:600px") {
    // Doubled braces stand for single ones because fmt reads this text. The test's script comes in
    // as an argument, so its own braces are written normally. {0} is the service's address and is
    // used twice.
    return folder_.Write("page.html", fmt::format(R"(<!DOCTYPE html><body style="margin:0">
        <script src="{0}maps/api/js?v=3&key=k"></script><div id=mymap style="{1}"></div>
        <script>var g = google.maps, service = "{0}", at = (a, b) => new g.LatLng(a, b);
        var map = new g.Map(mymap, {{zoom: 10, center: at(-33, -71)}}); {2}</script>)",
                                                  service_.Address(), size, script));
  }

  // Takes a new picture of the view at each call, so it can be polled while the map is still
  // painting.
  static QColor ColourAt(TestPage& page, GeoPoint position) {
    return page.view.grab().toImage().pixelColor(page.PixelOf(position));
  }

  LocalService service_;
  TempFolder folder_;
};

TEST_F(MapLayer, PaintsLandAndSeaWithoutInternet) {
  TestPage page(Page(""));
  const struct {
    GeoPoint place;
    int zoom;
    bool sea;
  } cases[] = {
      {{-8, -48}, 2, false},      {{66, -100}, 3, false},    {{67.3, -178}, 5, false},
      {{65, -2}, 3, true},        {{-78, 100}, 2, false},    {{24.7753, 121.0022}, 17, false},
      {{24.9, 120.55}, 17, true}, {{-29.7, 27.9}, 7, false},
  };
  for (const auto& [place, zoom, sea] : cases) {
    page.Evaluate(
        fmt::format("map.setCenter(at({}, {}), {})", place.latitude, place.longitude, zoom));
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    EXPECT_TRUE(WaitFor([&, place = place, sea = sea] {
      // A pixel counts as sea when blue exceeds red by more than 30: with red at 100, blue 131 is
      // sea and blue 130 is land. Grey or pale land therefore doesn't pass for water.
      const QColor colour = ColourAt(page, place);
      return sea == (colour.blue() > colour.red() + 30);
    })) << place.latitude
        << ", " << place.longitude;
  }
  EXPECT_THAT(page.Faults(), IsEmpty());
}

// A busy service may drop a request: the outlines are asked for again.
TEST_F(MapLayer, DrawsTheOutlinesThatTheServiceFailedToSendAtFirst) {
  // The replacement for fetch must stand before the map script is loaded, or the first requests
  // would go past it. A TypeError is what a browser's fetch gives when the network fails.
  const std::filesystem::path file = folder_.Write("failing.html", fmt::format(R"(<!DOCTYPE html>
      <body style="margin:0"><div id=mymap style="height:600px"></div>
      <script>var realFetch = fetch, refused = 0;
      fetch = (address) => refused++ < 2 ? Promise.reject(new TypeError('dropped')) : realFetch(address);
      </script><script src="{}maps/api/js?v=3&key=k"></script>
      <script>var map = new google.maps.Map(mymap, {{zoom: 7, center: new google.maps.LatLng(-29.7, 27.9)}});
      </script>)",
                                                                               service_.Address()));
  TestPage page(file);
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  // `refused` counts every call, not just the failures: two are rejected and the third goes
  // through. A higher number would mean that the outlines were asked for again without need.
  EXPECT_EQ(page.Number("refused"), 3);
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(MapLayer, DrawsALongLineWhereverTheViewGoes) {
  // The line has 200,000 points 0.00001 degrees apart, so the last is at -33 + 1.99999 = -31.00001
  // and -71 + 1.99999 = -69.00001. The views below look at both ends and at points 50,000 and
  // 150,000.
  TestPage page(Page(R"(
      var path = Array.from({length: 200000}, (_, i) => at(-33 + i * 1e-5, -71 + i * 1e-5));
      new g.Polyline({path, strokeColor: '#FF0000', strokeWeight: 5}).setMap(map);
      map.fitBounds(new g.LatLngBounds(path[0], path.at(-1))))"));
  const auto is_drawn = [&](GeoPoint place) {
    return WaitFor([&] { return ColourAt(page, place) == Qt::red; });
  };

  EXPECT_TRUE(is_drawn({-33, -71}));
  EXPECT_TRUE(is_drawn({-31.00001, -69.00001}));
  page.Evaluate("map.setCenter(at(-32.5, -70.5), 18)");
  EXPECT_TRUE(is_drawn({-32.5, -70.5}));
  page.Evaluate("map.panTo(at(-31.5, -69.5))");
  EXPECT_TRUE(is_drawn({-31.5, -69.5}));
}

TEST_F(MapLayer, FitsBoundsOnceTheElementHasASizeAndTakesASecondMap) {
  TestPage page(Page(R"(new g.Marker({position: at(1, 2), map});
                        map.fitBounds(new g.LatLngBounds(at(10, 20), at(10.1, 20.2))))",
                     "height:0"));
  // With no height there is no zoom that fits, so the request has to wait until the element gets a
  // size. At zoom 12 the 0.1 degree of latitude takes about 296 of the 500 pixels; at 13 it would
  // need about 592.
  page.Evaluate("mymap.style.height = '500px'");
  ASSERT_TRUE(page.WaitUntil("map.getZoom() == 12"));
  EXPECT_TRUE(page.Map().Covers({10, 20}) && page.Map().Covers({10.1, 20.2}));

  // The second map takes over the same element and must not show the first one's marker. Its
  // bounds are a single point, which any zoom would fit, so the zoom has to stop at a limit, here
  // 17.
  page.Evaluate(R"(map = new g.Map(mymap, {mapTypeId: g.MapTypeId.HYBRID});
                   map.fitBounds(new g.LatLngBounds().extend(at(5, 6)).extend(at(5, 6))))");
  const ShownMap map = page.Map();
  EXPECT_EQ(map.type, "hybrid");
  EXPECT_EQ(map.zoom, 17);
  EXPECT_NEAR(map.centre.longitude, 6, 1e-4);
  EXPECT_THAT(map.markers, IsEmpty());
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(MapLayer, DragsAMarkerWithItsInfoWindowAndRemovesBoth) {
  // `end` has no value until the drag is over, which is what the later wait relies on.
  TestPage page(Page(R"(
      var marker = new g.Marker({position: at(-33, -71), map, icon: service + 'GIS3.png'}), end;
      g.event.addListener(marker, 'click', () => new g.InfoWindow({content: 'Hi'}).open(map, marker));
      g.event.addListener(marker, 'dragend', () => end = marker.getPosition()))"));
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  const QPoint grip = page.CentreOf(".map-marker img");
  page.Click(grip);
  ASSERT_TRUE(WaitFor([&] { return !page.Map().info_windows.empty(); }));

  // Taking the marker off the map closes its info window, and putting it back must not open it
  // again. The click triggered below does that.
  page.Evaluate("marker.setMap(null); marker.setMap(map); marker.setDraggable(true)");
  EXPECT_THAT(page.Map().info_windows, IsEmpty());
  page.Evaluate("g.event.trigger(marker, 'click')");
  // The drag covers the pixel distance between the two places, starting from the grip, so it
  // doesn't matter which part of the icon is held.
  page.Drag(grip, grip + page.PixelOf({-33.1, -70.8}) - page.PixelOf({-33, -71}));

  ASSERT_TRUE(page.WaitUntil("end"));
  // At zoom 10 a pixel is about 0.0014 degrees of longitude, so the tolerance is roughly two
  // pixels.
  EXPECT_NEAR(page.Number("end.lat()"), -33.1, 0.003);
  EXPECT_NEAR(page.Number("end.lng()"), -70.8, 0.003);
  ASSERT_THAT(page.Map().info_windows, SizeIs(1));
  // Called without an argument, setMap must work as it does with null.
  page.Evaluate("marker.setMap()");
  EXPECT_EQ(page.Number("document.querySelectorAll('.map-marker').length"), 0);
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(MapLayer, RunsTheOlderNamesOnBothKindsOfMap) {
  // The same script runs first on the map that Page() makes and then on a GMap2 that replaces it
  // in the same variable.
  for (const char* start : {"", R"(map = new GMap2(mymap);
      for (var Kind of [GLargeMapControl, GOverviewMapControl, GMapTypeControl])
        map.addControl(new Kind());
      map.setCenter(new GLatLng(-33, -71), 13);)"}) {
    // GPoint takes x before y, so (-71, -33) is longitude first, while GLatLng takes latitude
    // first. The click is triggered twice to show that one marker never has two info windows.
    TestPage page(Page(start + std::string(R"(
        var base = new GIcon(); base.iconSize = new GSize(20, 34); base.iconAnchor = new GPoint(9, 34);
        var icon = new GIcon(base); icon.image = service + 'mapfiles/marker_blue.png';
        var stay = new GMarker(new GPoint(-71, -33, 0), {icon}), gone = new GMarker(new GLatLng(1, 2, 0));
        map.addOverlay(stay); map.addOverlay(gone); map.removeOverlay(gone);
        GEvent.addListener(stay, 'click', () => stay.openInfoWindowHtml('<small>Stay</small>'));
        GEvent.trigger(stay, 'click'); GEvent.trigger(stay, 'click');

        function Logo() {}
        Logo.prototype = new GControl();
        Logo.prototype.initialize = () => mymap.appendChild(Object.assign(
            document.createElement('div'), {id: 'logo', style: 'width:88px;height:44px'}));
        Logo.prototype.getDefaultPosition =
            () => new GControlPosition(G_ANCHOR_TOP_RIGHT, new GSize(8, 40));
        map.addControl(new Logo());)")));

    const ShownMap map = page.Map();
    ASSERT_THAT(map.markers, SizeIs(1));
    EXPECT_THAT(map.MarkersWith("mapfiles/marker_blue.png"), ElementsAre(GeoPoint{-33, -71}));
    ASSERT_THAT(map.info_windows, SizeIs(1));
    EXPECT_EQ(map.info_windows[0].text, "Stay");
    // The view is 1000 wide and the logo 88 by 44, set 8 from the right and 40 from the top. Its
    // centre is therefore at x = 1000 - 8 - 44 = 948 and y = 40 + 22 = 62.
    EXPECT_EQ(page.CentreOf("#logo"), QPoint(1000 - 8 - 44, 40 + 22));
    page.Evaluate("map.closeInfoWindow()");
    EXPECT_THAT(page.Map().info_windows, IsEmpty());
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

}  // namespace
}  // namespace velarion
