/*
 * Writes the three pages of a staged photo trip and works them in a web view as a visitor would:
 * replay, marker clicks, thumbnails, the numbered controls and the scrolling strip. Most tests
 * start from WriteSampleTrip, whose photos sit on rows 1, 10 and 20 behind one without a place.
 * Replay tests call HoldTimer before pressing play, so that each Step runs one armed step and
 * returns the delay of the next, with no real waiting.
 */
#include "trip/pages/photo_trip_pages.h"

#include "app/pages/served_pages.h"
#include "support/staged_trip.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kRunMarker = "Newpic/play0.png";

struct PhotoTripPages : ServedPages {
  // Three photos behind an unplaced one; the second has borrowed its position.
  void WriteSampleTrip() {
    StageTrack(test, StagedPoints(40));
    StagePhoto(test, "lost.jpg", std::nullopt);
    StagePhoto(test, "first.jpg", 1);
    // Keeps row 10 for its speed and altitude but stands elsewhere on the map, so a page that
    // mixes up the photo's own position with its track point gives itself away.
    Photo& borrowed = StagePhoto(test, "second.jpg", 10, {48, 64});
    borrowed.position = kBorrowedPosition;
    borrowed.position_state = PositionState::kBorrowed;
    StagePhoto(test, "third.jpg", 20);
    WritePhotoTripPages(workspace, {.quiet = true});
  }

  static bool Opens(PageProbe& page, std::string_view name) {
    return WaitFor([&] { return Info(page).starts_with(name); });
  }

  // Both numbers are exact in binary (25.015625 is 25 + 1/64), so the position can be compared for
  // equality after its trip through the page's text.
  static constexpr GeoPoint kBorrowedPosition{25.015625, 121.5};
};

TEST_F(PhotoTripPages, SlideShowHoldsEveryPhotoAlikeAndLoops) {
  WriteSampleTrip();
  for (const auto& file : {trip.pages.main_page, trip.pages.small_page, trip.pages.photo_page}) {
    TestPage page(file);
    // The photo page has neither the track line nor the marker that runs along it, so both counts
    // drop to 0 there.
    const bool shows_track = file != trip.pages.photo_page;
    EXPECT_EQ(page.Map().lines.size(), shows_track ? 1 : 0);
    EXPECT_THAT(page.Map().MarkersWith("GIS3.png"),
                ElementsAre(Point(1), kBorrowedPosition, Point(20)));
    HoldTimer(page);
    page.Evaluate("py.click()");

    // Altitudes follow the rows: 1, 10 and 20 read 101, 110 and 120. The speeds are cut to one
    // decimal, not rounded: 30 * 1.852 is 55.56 and reads 55.5.
    const std::array<const char*, 2> slides[] = {
        {"first", "20.3 101"}, {"second", "37 110"}, {"third", "55.5 120"}};
    for (const auto& [name, readouts] : slides) {
      EXPECT_EQ(Step(page), 8000);
      EXPECT_THAT(Info(page), StartsWith(name));
      EXPECT_EQ(Readouts(page), readouts);
      // The bool counts as 1 or 0 markers: the replay shows none for the photo with the borrowed
      // position. Comparing the char pointers is enough, because name is bound to the very element
      // of slides it is compared with.
      EXPECT_EQ(page.Map().MarkersWith(kRunMarker).size(), shows_track && name != slides[1][0]);
    }
    // The step after the last photo closes its window and arms a short wait, and the round then
    // begins again.
    EXPECT_EQ(Step(page), 100);
    EXPECT_EQ(Info(page), "");
    // Stop has to cancel the step that is armed; HoldTimer turns the cancelling of its id -1 into
    // a pop, so an empty list proves it.
    EXPECT_EQ(page.Number("so.click(); armed.length"), 0);
    page.Evaluate("select1.value = 10; change_velocity(); py.click()");
    EXPECT_EQ(Step(page), 1000);
    EXPECT_THAT(Info(page), StartsWith("first"));
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(PhotoTripPages, EveryClickOpensItsOwnPhoto) {
  WriteSampleTrip();
  for (const auto& file : {trip.pages.main_page, trip.pages.photo_page}) {
    TestPage page(file);
    ClickMarker(page, kBorrowedPosition);
    ASSERT_TRUE(Opens(page, "second"));
    EXPECT_EQ(Readouts(page), "37 110");
    HoldTimer(page);
    page.Evaluate("py.click()");
    // Play goes on from the photo that was clicked, and opens the next one at once, without a
    // Step.
    EXPECT_THAT(Info(page), StartsWith("third"));

    page.Click(page.CentreOf("#demo1 img"));
    ASSERT_TRUE(Opens(page, "first"));
    EXPECT_EQ(Readouts(page), "20.3 101");
    // Opening a photo by hand ends the replay, or the armed step would soon replace the window
    // just opened.
    EXPECT_EQ(page.Number("armed.length"), 0);

    page.Click(page.CentreOf("#pic2"));
    ASSERT_TRUE(Opens(page, "second"));
    EXPECT_THAT(page.Map().MarkersWith(kRunMarker), ElementsAre(kBorrowedPosition));
    // The picture's click must leave the page at its top, where the map is.
    EXPECT_EQ(page.Number("pageYOffset"), 0);
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

TEST_F(PhotoTripPages, BridgeOpensAndDragsTheNumberedPhoto) {
  WriteSampleTrip();
  TestPage page(trip.pages.small_page);
  // The first two clicks come before the script has set a number and must cause no fault. Numbers
  // count the placed photos from 0, so 2 is third.jpg, and lost.jpg takes up no number.
  page.Evaluate("CLICKICON.click(); DRAGICON.click(); MarkerNum.value = 2; CLICKICON.click()");
  EXPECT_THAT(Info(page), StartsWith("third"));
  EXPECT_EQ(Readouts(page), "55.5 120");

  page.Evaluate("DRAGICON.click(); CLOSEINFO.click()");
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  // The marker is gripped by its picture, 16 pixels above its position. Moving 60 right and 40
  // down must raise the longitude and lower the latitude.
  const QPoint grip = page.PixelOf(Point(20)) - QPoint(0, 16);
  page.Drag(grip, grip + QPoint(60, 40));
  ASSERT_TRUE(page.WaitUntil("ADDY.value != ''"));
  EXPECT_GT(page.Number("+ADDX.value"), Point(20).longitude);
  EXPECT_LT(page.Number("+ADDY.value"), Point(20).latitude);

  page.Evaluate("CLOSEICON.click(); MarkerNum.value = 0; DRAGICON.click()");
  EXPECT_THAT(page.Map().MarkersWith("GIS.png"), ElementsAre(Point(1)));
  EXPECT_EQ(page.Text("ADDX.value + ADDY.value"), "");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(PhotoTripPages, StripScrollsRoundAndSnapsToAThumbnail) {
  WriteSampleTrip();
  TestPage page(trip.pages.small_page);
  // Each press starts where the last one ended, so the order matters: up from 0 to 65, back to 0,
  // then past the start to 195, which is 3 * 65.
  for (const auto& [button, top] : {std::pair("UpB", 65), {"DownB", 0}, {"DownB", 195}}) {
    // Press and release run in one script, so the strip moves by a single thumbnail; MoveLock
    // tells when it has come to rest.
    page.Evaluate(std::string("with (") + button +
                  ") { onmousedown(); onmouseup(); onmouseout() }");
    ASSERT_TRUE(page.WaitUntil("!MoveLock"));
    EXPECT_EQ(page.Number("demo.scrollTop"), top);
  }
}

TEST_F(PhotoTripPages, MorePhotosThanPointsWithoutATrack) {
  // One point serves both photos, so they share a position and must still get a marker and a turn
  // in the replay each.
  StageTrack(test, StagedPoints(1), "NoTrack.pvx");
  trip.photos_only = true;
  StagePhoto(test, "first.jpg", 0);
  StagePhoto(test, "second.jpg", 0);
  WritePhotoTripPages(workspace, {.quiet = true});

  TestPage page(trip.pages.small_page);
  EXPECT_EQ(page.Map().markers.size(), 2);
  EXPECT_THAT(page.Map().lines, IsEmpty());
  HoldTimer(page);
  page.Evaluate("py.click()");
  for (const char* name : {"first", "second"}) {
    EXPECT_EQ(Step(page), 8000);
    EXPECT_THAT(Info(page), StartsWith(name));
  }
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(PhotoTripPages, HostileNamesAndCommentsRunNothing) {
  // Holds what could end an attribute, a script string, a line or an address early. Each piece of
  // markup here and in the comments would set the global ran, while the word "shown" must stay
  // readable.
  const std::string name = "a\"<img onerror=ran=1 src=x>'\\\n#?%41";
  const char* const comments[] = {
      "C:\\users \\\" \u2028 shown</script><script>ran=1</script> <!-- <script>",
      "<b onclick=ran=1>shown</b><img src=x onerror=ran=1><svg onload=ran=1>",
      "shown<details open ontoggle=ran=1><iframe srcdoc='<script>parent.ran=1</script>'></iframe>",
      "shown<noscript><p title='</noscript><img src=x onerror=ran=1>'>",
      "shown<math><mtext><table><mglyph><style><img src=x onerror=ran=1>",
      "</TD></TABLE></CENTER><a id=map name=count href='javascript:ran=1'>shown</a><plaintext>",
      // From the published cheat sheets: encoded schemes, frames, and markup that reparses.
      "<a href='&#106;avascript:ran=1'>shown</a><a href='java&#0;script:ran=1'>x</a>"
      "<a href='data:text/html,<script>ran=1</script>'>x</a><math href='javascript:ran=1'>x</math>",
      "shown<iframe src='javascript:parent.ran=1'></iframe><object data='javascript:ran=1'>"
      "</object><embed src='javascript:ran=1'><form><input type=submit "
      "formaction=javascript:ran=1>",
      "shown<!--<img src=\"--><img src=x onerror=ran=1>--><svg><style><img src=x onerror=ran=1>",
      "shown<xmp><p title=\"</xmp><img src=x onerror=ran=1>\"><textarea><p title=\"</textarea>"
      "<img src=x onerror=ran=1>\">",
      "shown<template><img src=x onerror=ran=1></template><select><template><style><!--</style>"
      "<a title=\"--></style><img src=x onerror=ran=1>\">",
      "shown<video poster=javascript:ran=1 src=x onerror=ran=1></video><audio src=x onerror=ran=1>"
      "<marquee onstart=ran=1>m</marquee><img src=`x` onerror=ran=1><input autofocus "
      "onfocus=ran=1>",
  };
  StageTrack(test, StagedPoints(10), name + ".pvx");
  for (const char* comment : comments) {
    // The running number keeps the file names apart. An info window's heading stops at the first
    // dot, so the heading checked below is the same for each photo.
    StagePhoto(test, name + '.' + std::to_string(trip.photos.size()) + ".jpg", 1).description =
        comment;
  }
  WritePhotoTripPages(workspace, {.quiet = true});

  TestPage page(trip.pages.main_page);
  for (size_t i = 0; i < trip.photos.size(); ++i) {
    page.Evaluate("pic" + std::to_string(i + 1) + ".click()");
    EXPECT_THAT(Info(page),
                AllOf(StartsWith("a\"<img onerror=ran=1 src=x>'\\"), HasSubstr("shown")));
    // Gives handlers and links that wait for a click their chance to run.
    page.Evaluate("document.querySelectorAll('small *').forEach(function(e) { e.click(); })");
  }
  EXPECT_EQ(page.Text("pic1.title"), name + ".0.jpg");
  EXPECT_EQ(page.Number("pic1.naturalWidth"), 64);
  // A closing table tag let through from the sixth comment would cut this table short and lose
  // rows.
  EXPECT_EQ(page.Number("pic5.closest('table').rows.length"), trip.photos.size());
  EXPECT_EQ(page.Text("typeof ran"), "undefined");
  EXPECT_THAT(page.view.script_errors(), IsEmpty());
}

}  // namespace
}  // namespace velarion
