/*
 * Compares what each page shows with the staged track it was written from. ListPages lays out 25
 * points with one stay and two segments, and the tests write a page through the trip's writers,
 * load it in a TestPage and look up markers, lines and info windows by track row. Rows count from
 * 0 while the pages count from 1, so row 23 reads as 24. Replays are stepped by hand: HoldTimer
 * first, then the click that starts them, then Step, whose result is the delay before the next
 * move.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/pages/served_pages.h"
#include "app/support/running_app.h"
#include "base/file_replacement.h"
#include "base/numbers.h"
#include "pages/playback/stop_page.h"
#include "support/staged_trip.h"
#include "track/data_views.h"
#include "trip/pages/blog_pages.h"
#include "trip/pages/data_view_pages.h"
#include "trip/pages/page_writing.h"
#include "trip/pages/stop_page.h"
#include "trip/pages/track_pages.h"

// The pages of the track-only layout's lists, of the map-only layout and the stop page, in the
// real web engine against the real service.
namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kBlueMarker = "mapfiles/marker_blue.png";
constexpr std::string_view kOrangeMarker = "mapfiles/marker_orange.png";

// Clicks the marker with that picture at the point, whatever stands above it.
void ClickMarker(PageProbe& page, GeoPoint position, std::string_view icon) {
  // Position and picture are both needed, since several markers can share a spot. The event is
  // triggered on the marker itself, so nothing lying above can catch the click. Doubled braces are
  // fmt's escape for single ones.
  page.Evaluate(fmt::format(R"((map => {{
    const marker = [...map.overlays].find((it) => it instanceof google.maps.Marker &&
        it.getPosition().equals(new google.maps.LatLng({}, {})) && it.picture.src.includes('{}'));
    google.maps.event.trigger(marker, 'click');
  }})(document.querySelector('.map-frame').parentNode.shownMap))",
                            position.latitude, position.longitude, icon));
}

// Waits for the info window to show `text`.
bool InfoHolds(PageProbe& page, std::string_view text) {
  // Polls, because the window need not be open yet when the click returns. A false result means
  // the text did not appear in time.
  return WaitFor([&] { return ServedPages::Info(page).find(text) != std::string::npos; });
}

struct ListPages : testing::Test {
  // test is built from service.SettingsText(), so service has to stay declared before it.
  explicit ListPages(LayoutMode layout = LayoutMode::kTrackOnly)
      : test({.layout_mode = layout}, service.SettingsText()) {
    // Points 4 to 7 stand on one spot; the second segment is 20 to 24.
    StageTrack(test, PointsWithAStay(25, 4, 20), "day.pvx");
    // Both limits must be set before any list or page is made, as they decide that the stay counts
    // as a stop.
    workspace.options.stop_distance = 1;
    workspace.options.stop_time = 3000;
  }

  GeoPoint Point(size_t row) const { return trip.track->points.at(row).position; }

  // Gives the photo a reduced copy, which the plain playback pages show.
  void GiveCopy(Photo& photo) {
    // The photo's own file serves as the copy, so no second picture has to be written.
    photo.copies = PhotoCopySet{.reduced = photo.file, .reduced_size = {64, 48}};
  }

  LocalService service;
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  Trip& trip = workspace.trip;
};

TEST_F(ListPages, TrackPagesMarkTheListsAndHoldAtEachStop) {
  // The limit of 60 makes rows 23 and 24 speeding rows.
  const TrackViewLists lists = TrackViewListsOf(workspace, 60);
  ASSERT_THAT(lists.stops, SizeIs(1));
  ASSERT_THAT(lists.speeding_rows, ElementsAre(23, 24));
  WriteTrackPathPages(workspace, lists);

  for (const auto& file : {trip.pages.track_small_page, trip.pages.track_page}) {
    TestPage page(file, {690, 627});  // the window's map at 1024 x 768
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    EXPECT_GT(page.Number("mymap.offsetHeight"), 400);
    EXPECT_EQ(page.Number("td.offsetTop"), page.Number("sp.offsetTop"));  // controls on one line
    const ShownMap map = page.Map();
    EXPECT_THAT(map.MarkersWith(kBlueMarker), ElementsAre(Point(4)));
    EXPECT_THAT(map.MarkersWith(kOrangeMarker), ElementsAre(Point(23), Point(24)));
    // Each segment has its own start marker, at rows 0 and 20, and its own line.
    EXPECT_THAT(map.MarkersWith("S.png"), ElementsAre(Point(0), Point(20)));
    EXPECT_EQ(map.lines.size(), 2);
    Screenshot(page.view, file.stem().native());

    ClickMarker(page, Point(23), kOrangeMarker);
    // The text waited for is that of row 23, which the page numbers 24.
    EXPECT_TRUE(InfoHolds(page, "RazaZuz Pathmark 24\nN 25°1'")) << ServedPages::Info(page);

    ServedPages::HoldTimer(page);
    page.Evaluate("py.click()");
    std::vector<int> delays;
    delays.reserve(4);
    for (int i = 0; i < 4; ++i) delays.push_back(ServedPages::Step(page));
    // The first step lands on the stay and holds for 5000; the later ones move on at the usual
    // 800.
    EXPECT_THAT(delays, ElementsAre(5000, 800, 800, 800));
    EXPECT_EQ(page.Number("c"), 1);
    // The stop's text is gone once the replay has moved on.
    EXPECT_THAT(page.Map().info_windows, IsEmpty());
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(ListPages, StopShowsItsTextWhileTheReplayWaits) {
  // Passing nullopt leaves the speed limit out; the stops are still listed.
  WriteTrackPathPages(workspace, TrackViewListsOf(workspace, std::nullopt));
  TestPage page(trip.pages.track_small_page);
  ServedPages::HoldTimer(page);
  page.Evaluate("py.click()");
  ServedPages::Step(page);
  EXPECT_EQ(page.Number("x"), 4);
  EXPECT_THAT(ServedPages::Info(page), HasSubstr("RazaZuz Photomark 5\nN 25°0'"));
  // 1 hour, 31 minutes and 20 seconds are 3600 + 1860 + 20 = 5480 seconds, the figure the stop
  // page gives for the same stay.
  EXPECT_THAT(ServedPages::Info(page), HasSubstr("Time_Elapse: 1 hour, 31 min, 20 seconds"));
  EXPECT_THAT(page.Faults(), IsEmpty());
}

// No lists are passed here, so the writer finds the stops from the workspace itself.
TEST_F(ListPages, ThePathBlogPageHoldsAtEachStopOfTheTrack) {
  WritePathBlogPage(workspace);
  TestPage page(trip.pages.path_blog_page);
  ServedPages::HoldTimer(page);
  page.Evaluate("py.click()");
  EXPECT_EQ(ServedPages::Step(page), 5000);
  EXPECT_EQ(page.Number("x"), 4);
  EXPECT_THAT(ServedPages::Info(page), HasSubstr("RazaZuz Photomark 5\nN 25°0'"));
  EXPECT_EQ(ServedPages::Step(page), 800);
  // The second step closes the window that the stop had opened.
  EXPECT_THAT(page.Map().info_windows, IsEmpty());
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(ListPages, SingleRowPagesCentreOnTheirPoint) {
  const std::vector<Stop> stops = StopsWithin(workspace, {0, 24});
  ASSERT_THAT(stops, SizeIs(1));
  struct Case {
    std::optional<std::filesystem::path> page;
    size_t row;
    std::string_view icon;
    std::string_view text;
  };
  // The three writers differ in their argument type, so the lambda is generic and takes the writer
  // itself as a parameter.
  const auto write = [&](auto command, auto argument) { return command(workspace, argument); };
  for (int kind = 0; kind < 3; ++kind) {
    // Only the chosen branch is evaluated, so each round writes just its own page. The local test
    // hides the fixture's member of that name. Row 10 lies at 25 + 10/1024 = 25.009765625, a
    // binary fraction that prints exactly.
    const Case test = kind == 0   ? Case{write(WriteSinglePointPage, 10), 10, kBlueMarker,
                                       "RazaZuz Photomark 11\nLatitude: 25.009765625"}
                      : kind == 1 ? Case{write(WriteStopListPage, stops[0]), 4, kBlueMarker,
                                         "RazaZuz Photomark 5\nN 25°0'"}
                                  : Case{write(WriteSpeedingPage, 24), 24, kBlueMarker,
                                         "RazaZuz Photomark 25\nN 25°1'"};
    ASSERT_TRUE(test.page);
    TestPage page(*test.page, {700, 600});
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    const ShownMap map = page.Map();
    EXPECT_THAT(map.MarkersWith(test.icon), ElementsAre(Point(test.row)));
    EXPECT_EQ(map.markers.size(), 1);
    EXPECT_EQ(map.zoom, 17);
    EXPECT_TRUE(map.Covers(Point(test.row)));
    EXPECT_THAT(ServedPages::Info(page), HasSubstr(test.text));
    Screenshot(page.view, "list_page_" + std::to_string(kind));

    // The window is open from the start, so it has to be closed first; otherwise the wait after
    // the click would succeed whatever the click did.
    page.Evaluate("map.closeInfoWindow()");
    ServedPages::ClickMarker(page, Point(test.row));
    EXPECT_TRUE(WaitFor([&] { return !ServedPages::Info(page).empty(); }));
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(ListPages, SegmentPageDrawsItsSegmentPieceByPiece) {
  const std::vector<Totals> segments = SegmentTotals(trip.track->points);
  // The first segment is rows 0 to 19. Row 20, just behind it, is still marked below, while row 21
  // is not.
  const size_t speeding[] = {3, 20, 21};
  const std::optional<SegmentPage> written =
      WriteSegmentPage(workspace, {.segment = segments.at(0), .speeding_rows = speeding});
  ASSERT_TRUE(written);

  // WriteSegmentPage returns the small page and leaves the full one in trip.pages.track_page.
  for (const auto& file : {written->small_page, trip.pages.track_page}) {
    TestPage page(file, {800, 600});
    // The line is drawn over time, so counting its pieces before the drawing ends would find too
    // few.
    ASSERT_TRUE(page.WaitUntil("draw == 0 && py.style.display == ''"));
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    const ShownMap map = page.Map();
    // Twenty points: ten steps at once, then one at a time.
    ASSERT_EQ(map.lines.size(), 10);
    EXPECT_EQ(map.lines[0].points.size(), 11);
    EXPECT_THAT(map.lines[1].points, ElementsAre(Point(10), Point(11)));
    EXPECT_THAT(map.lines[9].points, ElementsAre(Point(18), Point(19)));
    EXPECT_EQ(map.lines[0].colour, "#FF69B4");
    EXPECT_EQ(map.lines[0].weight, 8);
    Screenshot(page.view, "segment_" + file.stem().native());
    EXPECT_THAT(map.MarkersWith(kBlueMarker), ElementsAre(Point(4)));
    EXPECT_THAT(map.MarkersWith(kOrangeMarker), ElementsAre(Point(3), Point(20)));
    EXPECT_THAT(map.MarkersWith("S.png"), ElementsAre(Point(0)));
    EXPECT_THAT(map.MarkersWith("E.png"), ElementsAre(Point(19)));
    EXPECT_TRUE(map.Covers(Point(0)) && map.Covers(Point(19)));
    // The figure is the segment's own length, not the whole track's, in the workspace's number
    // format.
    EXPECT_EQ(page.Text("td.value"),
              workspace.formats.Number(GeneralNumber(segments[0].kilometres)));

    ServedPages::HoldTimer(page);
    page.Evaluate("py.click()");
    EXPECT_EQ(ServedPages::Step(page), 5000);
    EXPECT_THAT(ServedPages::Info(page), HasSubstr("RazaZuz Photomark 5\n"));
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(ListPages, PhotosStandBesideTheMap) {
  GiveCopy(StagePhoto(test, "a.jpg", 2));
  GiveCopy(StagePhoto(test, "b.jpg", 12));
  WriteTrackPathPages(workspace);
  TestPage track_page(trip.pages.track_small_page, {900, 700});
  // Waits until the track is drawn before the photo is clicked.
  ASSERT_TRUE(track_page.WaitUntil("draw == 0"));
  // A mouse click at the picture's place on the page, so the picture also has to be laid out and
  // within reach.
  track_page.Click(track_page.CentreOf("#pic4"));
  ASSERT_TRUE(track_page.WaitUntil("x == 12"));
  EXPECT_THAT(track_page.Faults(), IsEmpty());

  // The segment page cannot move its replay to a photo, and says nothing of it.
  const std::optional<SegmentPage> written =
      WriteSegmentPage(workspace, {.segment = SegmentTotals(trip.track->points).at(0)});
  ASSERT_TRUE(written);
  TestPage segment_page(written->small_page, {900, 700});
  ASSERT_TRUE(segment_page.WaitUntil("draw == 0"));
  Screenshot(segment_page.view, "segment_with_photos");
  segment_page.Click(segment_page.CentreOf("#pic1"));
  segment_page.Click(segment_page.CentreOf("#pic3"));
  EXPECT_THAT(segment_page.Faults(), IsEmpty());
}

TEST_F(ListPages, StopPageMarksTheStays) {
  const std::filesystem::path file = StopPagePath(*trip.track);
  // WriteStopPage gives back the page's content and does not store it, so the test puts it where
  // StopPagePath says.
  ReplaceFile(file, WriteStopPage(PageContextOf(workspace), PageTrackOf(*trip.track),
                                  {.overview = true, .size = {900, 700}}));
  TestPage page(file, {900, 700});
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  const ShownMap map = page.Map();
  // Rows 4 to 7 share one position, so Point(5) is the same spot as the Point(4) used for this
  // stay elsewhere.
  ASSERT_THAT(map.MarkersWith(kOrangeMarker), ElementsAre(Point(5)));
  EXPECT_EQ(map.zoom, 13);
  // The map is smaller than the size asked for, by 45 across and 60 down.
  EXPECT_EQ(page.Text("mymap.offsetWidth + 'x' + mymap.offsetHeight"), "855x640");

  ServedPages::ClickMarker(page, Point(5));
  EXPECT_TRUE(WaitFor([&] {
    return ServedPages::Info(page).starts_with("From 2024/05/01 08:30:40 To 2024/05/01 09:32:00");
  })) << ServedPages::Info(page);
  EXPECT_THAT(ServedPages::Info(page), HasSubstr("Elapse Time = 5480"));
  Screenshot(page.view, "stop_page");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

// Same track and options; only the layout differs, and it must be given at construction because
// the workspace is built with it.
struct MapOnlyPages : ListPages {
  MapOnlyPages() : ListPages(LayoutMode::kMapOnly) {}
};

TEST_F(MapOnlyPages, OnePageMarksEveryPoint) {
  WriteTrackPathPages(workspace);
  TestPage page(trip.pages.track_page, {900, 700});
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  const ShownMap map = page.Map();
  EXPECT_EQ(map.markers.size(), 25 + 1);
  EXPECT_THAT(map.MarkersWith("S.png"), ElementsAre(Point(0)));
  EXPECT_THAT(map.MarkersWith("E.png"), ElementsAre(Point(24)));
  // Points between the ends carry the plain marker. This layout writes the number without a space
  // before it and the longitude first, so the texts differ from those of the other pages.
  ClickMarker(page, Point(12), "mapfiles/marker.png");
  EXPECT_TRUE(InfoHolds(page, "RazaZuz Pathmark13\nLongitude: 121.51171875\nLatitude: 25.01171875"))
      << ServedPages::Info(page);
  EXPECT_THAT(ServedPages::Info(page), HasSubstr("Speed(knot): 22"));
  // The end marker also answers as the last point, row 24, numbered 25.
  ClickMarker(page, Point(24), "E.png");
  EXPECT_TRUE(InfoHolds(page, "RazaZuz Pathmark25\n")) << ServedPages::Info(page);
  Screenshot(page.view, "map_only_page");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

}  // namespace
}  // namespace velarion
