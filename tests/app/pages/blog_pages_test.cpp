/*
 * Writes the pages meant for upload from a staged trip, loads them in a browser view and checks
 * their text, pictures and replay. StageTrip sets up the track and photos first and writes the
 * photo pages before the upload pages, since trip.pages.main_page decides whether the upload gets
 * the blog and PDA pages or the path blog page. HoldTimer stops the replay from running by itself,
 * and each Step then moves it on once and gives back the delay it asked for.
 */
#include "trip/pages/blog_pages.h"

#include "app/pages/served_pages.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "pages/playback/page_body.h"
#include "support/file_faults.h"
#include "support/staged_trip.h"
#include "trip/pages/photo_trip_pages.h"

namespace velarion {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct BlogPages : ServedPages {
  // Two photos behind an unplaced one; the second is upright, with a hostile name and comment.
  void StageTrip() {
    StageTrack(test, StagedPoints(40));
    StagePhoto(test, "lost.jpg", std::nullopt);
    StagePhoto(test, "first.jpg", 5, {640, 480});
    // The text must be set before the pages are written. The name has to show literally, tags and
    // all, while in the comment the bold works and the script must not run; window.ran would
    // betray it.
    StagePhoto(test, "a\"<b onclick=x()>'#1.jpg", 20, {480, 640}).description =
        "<b>湖</b> C:\\users</script><script>window.ran = 1</script>";
    WritePhotoTripPages(workspace, {.quiet = true});
    WritePagesForUpload(workspace);
  }
};

TEST_F(BlogPages, TheBlogPagePlaysAndItsGalleryOpensEachPhoto) {
  workspace.options.several_photos_per_point = false;  // changes nothing on these pages
  StageTrip();
  EXPECT_TRUE(trip.pages.blog_page.native().ends_with("_blog.html"));
  for (const auto& file : {trip.pages.blog_page, trip.pages.pda_page}) {
    // Looks for a line feed that has no carriage return before it.
    EXPECT_THAT(ReadFile(file), Not(ContainsRegex("[^\r]\n")));  // CR LF throughout
  }
  TestPage page(trip.pages.blog_page, {1024, 1400});
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  EXPECT_THAT(page.Map().MarkersWith("GIS3.png"), ElementsAre(Point(5), Point(20)));

  HoldTimer(page);
  page.Evaluate("py.click()");
  Step(page);
  EXPECT_THAT(Info(page), StartsWith("first"));
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  Screenshot(page.view, "blog-page");

  page.Evaluate("pic2.click()");
  EXPECT_THAT(Info(page), StartsWith("a\"<b onclick=x()>'#1"));
  EXPECT_THAT(Info(page), HasSubstr("湖 C:\\users"));
  // A click on a photo leaves no step of the replay pending.
  EXPECT_EQ(page.Text("[armed.length, pic2.parentNode.align, typeof ran].join()"),
            "0,center,undefined");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(BlogPages, TheHiddenStripComesToRestOnWholePages) {
  StageTrip();
  TestPage page(trip.pages.blog_page);
  // The strip is made visible, and 500 pixels of content in a 200 pixel box give it room to
  // scroll. Going down and stopping at once still has to finish the move, at 100.
  page.Evaluate(R"(bbs.style.display = ''; ISL_Cont.style.width = '200px';
                   List1.innerHTML = List2.innerHTML = '<p style="width:500px">photos</p>';
                   ISL_GoDown(); ISL_StopDown())");
  ASSERT_TRUE(page.WaitUntil("!MoveLock && ISL_Cont.scrollLeft == 100"));
  page.Evaluate("ISL_GoUp(); ISL_ScrUp(); ISL_StopUp()");
  EXPECT_TRUE(page.WaitUntil("!MoveLock && ISL_Cont.scrollLeft == 0"));
  EXPECT_THAT(page.Faults(), IsEmpty());  // with the strip's buttons
  Screenshot(page.view, "blog-page-strip");
}

TEST_F(BlogPages, ThePdaPageOpensItsMapOnRequest) {
  StageTrip();
  TestPage page(trip.pages.pda_page, {1024, 1400});
  // The map takes no height until it is asked for. Pictures fit a longest side of 220: 640 x 480
  // is 220 wide, and the upright 480 x 640 is 220 * 480 / 640 = 165.
  EXPECT_EQ(page.Text("[mymap.clientHeight, pic1.width, pic2.width, typeof ran].join()"),
            "0,220,165,undefined");
  EXPECT_THAT(page.Text("document.querySelector('#BPL a').href"),
              HasSubstr("/showPOI.aspx?goalx=12"));

  // The photo is clicked before the map has been drawn, and its info window must still open at
  // point 20.
  page.Evaluate("OpenMap.click(); pic2.click()");
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  EXPECT_TRUE(page.Map().Covers(Point(20)));
  EXPECT_EQ(page.Map().info_windows.at(0).position, Point(20));
  EXPECT_THAT(page.Faults(), IsEmpty());
  Screenshot(page.view, "pda-page");
}

TEST_F(BlogPages, ATrackAloneGetsThePathBlogPage) {
  StageTrack(test, StagedPoints(40));
  WritePagesForUpload(workspace);
  // Without photo pages the upload consists of the path blog page, and no blog page is named.
  EXPECT_EQ(trip.pages.blog_page, "");

  TestPage page(trip.pages.path_blog_page, {1024, 768});
  HoldTimer(page);
  page.Evaluate("py.click()");
  Step(page);
  EXPECT_THAT(page.Map().MarkersWith("Newpic/play0.png"), ElementsAre(Point(5)));
  EXPECT_EQ(page.Number("so.click(); armed.length"), 0);
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  EXPECT_THAT(page.Faults(), IsEmpty());
  Screenshot(page.view, "path-blog-page");
}

TEST_F(BlogPages, ThePathBlogPageHoldsAtThePhotosOfThisTripOnly) {
  // A space would cut an unquoted HTML attribute short, so the distance compared below also shows
  // that the whole text arrived.
  workspace.formats.decimal_separator = ' ';
  StageTrip();
  // With no main page the upload turns to the path blog page, although photos remain.
  trip.pages.main_page.clear();
  // Removes first.jpg, so the photo at point 20 is the only placed one left and the lap below has
  // a single hold.
  trip.photos.erase(trip.photos.begin() + 1);
  WritePagesForUpload(workspace);

  TestPage page(trip.pages.path_blog_page, {1024, 768});
  EXPECT_EQ(page.Text("[contentlist1.length, contentlist1[0][0].split('<br>')[4]].join()"),
            "2,<div style=unicode-bidi:plaintext><b>湖</b> C:\\users</div>");
  EXPECT_EQ(page.Text("td.value"),
            TotalDistanceText(trip.track->statistics.distance_total, workspace.formats));
  HoldTimer(page);
  page.Evaluate("py.click()");
  int holds = 0;
  for (int i = 0; i < 11; ++i) holds += Step(page) == 5000;  // one lap
  EXPECT_EQ(holds, 1);
  EXPECT_THAT(page.Text("textbox.innerHTML"), HasSubstr("<b>湖</b> C:\\users"));
  EXPECT_EQ(page.Text("typeof ran"), "undefined");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(BlogPages, AnEarlierPageIsNeverLeftToBePublished) {
  StageTrip();
  {
    // Lives only in this block, so writing works again once it ends.
    const FileFaults faults(workspace.folders.program, FileFaults::FullDisk());
    EXPECT_THROW(WritePagesForUpload(workspace), FileError);
  }
  // The old path is dropped even though the new page failed. The blog page is not written again
  // below, so its check there covers the same failure.
  EXPECT_EQ(trip.pages.pda_page, "");
  WritePdaPage(workspace);
  // Proves there is a path to lose; otherwise the empty one below would mean nothing.
  ASSERT_NE(trip.pages.pda_page, "");
  trip.photos.clear();
  WritePdaPage(workspace);
  EXPECT_EQ(trip.pages.blog_page, "");
  EXPECT_EQ(trip.pages.pda_page, "");

  WritePathBlogPage(workspace);
  ASSERT_NE(trip.pages.path_blog_page, "");
  // With the photo page as main page, the path blog page no longer belongs to the upload and its
  // path is cleared.
  trip.pages.main_page = trip.pages.photo_page;
  WritePagesForUpload(workspace);
  EXPECT_EQ(trip.pages.path_blog_page, "");
  WritePathBlogPage(workspace);
  trip.track.reset();
  WritePathBlogPage(workspace);
  EXPECT_EQ(trip.pages.path_blog_page, "");
}

}  // namespace
}  // namespace velarion
