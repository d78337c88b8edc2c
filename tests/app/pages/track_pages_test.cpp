/*
 * Checks the start map and the track pages in a web view: how segments are drawn, how the replay
 * moves, holds and stops, and how markers and logos are placed. A typical test stages points,
 * writes the pages and opens one of them, then compares the map with the same points through
 * Point. Tests of the replay's timing call HoldTimer first and then run it step by step, which
 * makes delays and positions exact; one test plays in real time with mouse clicks.
 */
#include "trip/pages/track_pages.h"

#include "app/pages/served_pages.h"
#include "base/file_replacement.h"
#include "pages/map_page_head.h"
#include "pages/playback/page_body.h"
#include "pages/playback/track_script.h"
#include "support/staged_trip.h"
#include "trip/pages/page_writing.h"
#include "trip/pages/start_map.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TrackPages = ServedPages;

constexpr std::string_view kRunMarker = "Newpic/play0.png";

TEST_F(TrackPages, StartPageFillsTheViewAndChangesItsMapType) {
  // Hands the page to the test's view, from which the file is taken on the next line.
  ShowStartMap(workspace);
  TestPage page(test.view.maps.at(0), {640, 500});
  EXPECT_EQ(page.Text("mymap.offsetWidth + 'x' + mymap.offsetHeight"), "640x500");
  page.Evaluate("HYBRID.click()");
  EXPECT_EQ(page.Map().type, "hybrid");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(TrackPages, DrawEverySegmentBetweenItsMarkers) {
  // South and west of zero, so a lost minus sign or swapped bounds would show.
  TrackGrid points = StagedPoints(12, {-33.5, -70.5});
  // A break point opens a new segment: 12 points with breaks at 5 and 10 give rows 0 to 4, 5 to 9
  // and 10 to 11, and so three lines with their own start and end markers.
  points[5].break_point = points[10].break_point = true;
  StageTrack(test, points, "a\"'<b>#1 %.pvx");
  WriteTrackPathPages(workspace);

  for (const auto& file : {trip.pages.track_small_page, trip.pages.track_page}) {
    TestPage page(file, {660, 560});
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    const ShownMap map = page.Map();
    // The title drops the .pvx and adds _path, with the markup characters kept as plain text.
    EXPECT_EQ(page.Text("document.title"), "a\"'<b>#1 %_path");
    EXPECT_THAT(map.MarkersWith("S.png"), ElementsAre(Point(0), Point(5), Point(10)));
    EXPECT_THAT(map.MarkersWith("E.png"), ElementsAre(Point(4), Point(9), Point(11)));
    ASSERT_EQ(map.lines.size(), 3);
    EXPECT_EQ(map.lines[0].colour, "#FF69B4");
    EXPECT_EQ(map.lines[2].colour, "#9932CC");
    EXPECT_THAT(map.lines[2].points, ElementsAre(Point(10), Point(11)));
    // The view must hold both ends and still be close in; a map left at a wide zoom would cover
    // them as well.
    EXPECT_TRUE(map.Covers(Point(0)) && map.Covers(Point(11)) && map.zoom > 12);
    EXPECT_EQ(page.Text("var d = document.documentElement; d.scrollWidth + 'x' + d.scrollHeight"),
              "660x560");

    ClickMarker(page, Point(9));
    // Path marks count from 1, so row 9 is mark 10.
    EXPECT_TRUE(WaitFor([&] { return Info(page).starts_with("RazaZuz Pathmark10"); }));
    // Loading the page and clicking a marker must leave the replay's counters at their start.
    EXPECT_EQ(page.Text("[x, k, c].join()"), "0,0,0");
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(TrackPages, PlayMovesTheMarkerAndStopHoldsIt) {
  // Long enough that the replay doesn't reach the end before the stop button is clicked.
  StageTrack(test, StagedPoints(3000));
  WriteTrackPathPages(workspace);
  TestPage page(trip.pages.track_small_page);
  page.Evaluate("CHANGEICONNUM.value = 3; CHANGEICON.click()");

  page.Click(page.CentreOf("#py"));
  ASSERT_TRUE(page.WaitUntil("x > 1"));
  page.Click(page.CentreOf("#so"));
  ASSERT_TRUE(page.WaitUntil("flag == 0 && py.style.display == ''"));
  // Read after the stop has taken effect; before that x could move on between this line and the
  // checks.
  const size_t x = page.Number("x");
  EXPECT_THAT(page.Map().MarkersWith("Newpic/play3.png"), ElementsAre(Point(x)));
  // Altitudes are 100 plus the row, and the box is three rows behind the marker: with x at 12 it
  // reads 109.
  EXPECT_EQ(page.Number("Number(alt.value)"), 100 + x - 3);
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(TrackPages, ReplayKeepsOneTimerThroughSpeedsAndTheWrap) {
  StageTrack(test, StagedPoints(30));
  WriteTrackPathPages(workspace);
  TestPage page(trip.pages.track_small_page);
  HoldTimer(page);
  page.Evaluate("py.click()");

  // Speed, the delay it arms, and x after the step. Faster speeds wait less and also skip more
  // rows: 2 to 11, then 11 to 26. The last step would pass row 29, so the marker stops there and x
  // returns to 0.
  const std::array<int, 3> steps[] = {{1, 2000, 2}, {7, 400, 11}, {10, 100, 26}, {10, 100, 0}};
  for (const auto& [speed, delay, x] : steps) {
    page.Evaluate("select1.value = " + std::to_string(speed) + "; change_velocity()");
    EXPECT_EQ(Step(page), delay);
    EXPECT_EQ(page.Number("x"), x);
  }
  EXPECT_THAT(page.Map().MarkersWith(kRunMarker), ElementsAre(Point(29)));
  // A second play and a restart must replace the armed step; two timers side by side would double
  // the pace.
  EXPECT_EQ(page.Number("py.click(); replay(); armed.length"), 1);
  EXPECT_EQ(page.Number("so.click(); armed.length"), 0);
}

TEST_F(TrackPages, ShortestTracksLoadAndPlay) {
  for (const size_t count : {1, 2}) {
    StageTrack(test, StagedPoints(count));
    WriteTrackPathPages(workspace);
    TestPage page(trip.pages.track_small_page);
    HoldTimer(page);
    // Play isn't pressed: Step calls count itself, and popping the empty list does no harm. Four
    // steps are more than either track has points, so the end is passed as well.
    for (int i = 0; i < 4; ++i) Step(page);
    const ShownMap map = page.Map();
    EXPECT_THAT(map.MarkersWith("S.png"), ElementsAre(Point(0)));
    EXPECT_THAT(map.MarkersWith("E.png"), ElementsAre(Point(count - 1)));
    EXPECT_THAT(map.MarkersWith(kRunMarker), ElementsAre(Point(count - 1)));
    ASSERT_EQ(map.lines.size(), 1);
    // A single point still gives a line, with that one point in it.
    EXPECT_EQ(map.lines[0].points.size(), count);
    EXPECT_TRUE(map.Covers(Point(0)) && map.Covers(Point(count - 1)));
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(TrackPages, ReplayHoldsOnceAtEachMatchedPhoto) {
  StageTrack(test, StagedPoints(10));
  // Written into a script, this text could end the script element, or escape the quote that
  // follows it.
  StagePhoto(test, "a.jpg", 0).description = "</script>\\";
  StagePhoto(test, "own.jpg", std::nullopt).position = GeoPoint{25, 121};
  StagePhoto(test, "b.jpg", 6);
  WriteTrackPathPages(workspace);
  TestPage page(trip.pages.track_small_page);
  HoldTimer(page);

  // One hold of 5000 for each photo with a row, a.jpg and b.jpg. The one that has just a position
  // of its own, own.jpg, adds none and gets no count.
  for (const int delay : {100, 5000, 800, 5000, 800}) EXPECT_EQ(Step(page), delay);
  EXPECT_THAT(page.Text("textbox.innerHTML"), HasSubstr("2024/05/01 08:01:00"));
  EXPECT_EQ(trip.photo_table.at(1).count, std::nullopt);
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(TrackPages, FullPageKeepsItsInfoMarkers) {
  StageTrack(test, StagedPoints(10));
  WriteTrackPathPages(workspace);
  TestPage page(trip.pages.track_page);
  const size_t before = page.Map().markers.size();

  // Disable is pressed once before a marker has been added, and must cause no fault. The later
  // press, with NUMBER at 1, fixes the new marker in place.
  page.Evaluate(R"(Disable.click(); ADDIcon.click(); ShowRange.click(); ShowRange.click();
                   NUMBER3.value = 0; Disable3.click(); NUMBER.value = 1; Disable.click();
                   ADDComment.value = 'here'; SG_num.value = 1; SG_Click.click())");
  ASSERT_EQ(page.Map().markers.size(), before + 1);
  EXPECT_FALSE(page.Map().markers.back().draggable);
  EXPECT_EQ(Info(page), "here");
  // The plus signs turn the boxes' text into numbers, which would otherwise be compared letter by
  // letter.
  EXPECT_EQ(page.Text("+WS_X.value < +ADDX.value && +ADDY.value < +EN_Y.value"), "true");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(TrackPages, PersonalLogosStandInTheMapsCorner) {
  StageTrack(test, StagedPoints(10));
  // A logo whose file is missing is left out, so one link remains. StagePhoto serves here just to
  // make a real picture file.
  const PersonalLogo logos[] = {{test.folder / "missing.jpg", "gone"},
                                {StagePhoto(test, "it's.jpg", std::nullopt).file, "h/\"'<x>"}};
  const PageContext context = PageContextOf(workspace);
  const PageTrack track = PageTrackOf(*trip.track);
  // The page is put together by hand to pass the logos in. The head comes first because the script
  // needs its bounds.
  const MapPageHead head = HeadOfTrack("logos", track, {}, false);
  const ReplayScript script = TrackMapPageScript(
      context, PathPageScript(context, track, head.bounds, {}), {.logos = logos});
  ReplaceFile(
      test.folder / "logos.html",
      WriteMapPageHead(context, head) + WriteReplayScript(script) + WritePageBody(context, {}));

  TestPage page(test.folder / "logos.html");
  // links and box are declared with var and so stay global for the checks that follow.
  page.Evaluate(R"(var links = mymap.querySelectorAll('a[target=new]');
                   var box = links[0].parentNode.getBoundingClientRect(); 0)");
  EXPECT_EQ(page.Text("links.length + ' ' + links[0].href"), "1 http://h/%22%27%3Cx%3E");
  EXPECT_NEAR(page.Number("mymap.getBoundingClientRect().right - box.right"), 30, 12);
  EXPECT_NEAR(page.Number("box.top"), 100, 12);
  EXPECT_THAT(page.Faults(), IsEmpty());
}

}  // namespace
}  // namespace velarion
