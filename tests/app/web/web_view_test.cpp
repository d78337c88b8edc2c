/*
 * Each test writes its HTML into a folder of its own, loads it into a web view through TestPage,
 * and then clicks or runs scripts in it as a user or a page would. Results come back later from
 * the page, so the tests poll for them before they compare. What left the view is read from the
 * launcher's list, what went wrong in the page from its faults.
 */
#include <gmock/gmock.h>

#include <QWebEngineView>

#include "app/support/page_probe.h"
#include "support/jpeg_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(WebView, HandsLinksToTheLauncherAndStaysOnItsPage) {
  const TempFolder folder;
  // The space, '#' and '%' in the name would be read as parts of an address if the path were not
  // encoded.
  TestPage page(folder.Write("a #1 %.html", R"(<script>var alive = 1</script>
      <a id=run href="run.desktop">program</a> <a id=same href="http://127.0.0.1:9/a b">same</a>
      <a id=new target=new href="https://127.0.0.1:9/?x=1">new</a> <a id=photo href=p.JPG>photo</a>)"));
  // No click stands behind this call, so its address must not reach the launcher; the exact list
  // below would show it.
  page.Evaluate("window.open('http://127.0.0.1:9/unasked')");

  // A program is not to be opened. There is nothing to wait for, but the three waits that follow
  // give a wrong opening time to appear.
  page.Click(page.CentreOf("#run"));
  for (const char* link : {"#same", "#new", "#photo"}) {
    const size_t opened = page.launcher.opened.size();
    page.Click(page.CentreOf(link));
    // Waiting after each click keeps the openings in the order that ElementsAre compares.
    ASSERT_TRUE(WaitFor([&] { return page.launcher.opened.size() > opened; })) << link;
  }

  EXPECT_THAT(page.launcher.opened, ElementsAre("http://127.0.0.1:9/a%20b",
                                                "https://127.0.0.1:9/?x=1", folder / "p.JPG"));
  // The variable lives as long as the loaded page, so it would be gone if a link had led the view
  // elsewhere.
  EXPECT_EQ(page.Number("alive"), 1);
}

TEST(WebView, GivesAPageTheWindowThatItWritesInto) {
  const TempFolder folder;
  TestPage page(folder.Write("page.html", ""));

  page.Evaluate(R"(var print = window.open('', 'printPage');
      print.document.open(); print.document.write('<title>Photo</title>'); print.document.close())");

  // The child is looked up anew on each poll, because it is null until the window has been made.
  EXPECT_TRUE(WaitFor([&] {
    const auto* window = page.view.findChild<QWebEngineView*>("PagePopUp");
    return window && window->isVisible() && window->title() == "Photo";
  }));
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST(WebView, MayGoWhileAScriptIsOnItsWay) {
  const TempFolder folder;
  // The temporary page is destroyed at the end of this statement, when the script's answer may
  // still be due.
  EXPECT_NO_THROW(TestPage(folder.Write("page.html", "")).view.RunScript("1"));
}

TEST(WebView, ReportsTheFaultsOfTheLatestPageOnly) {
  const TempFolder folder;
  const auto file = folder.Write("page.html", "<img src=gone.jpg><script>missing()</script>");
  TestPage page(file);
  EXPECT_THAT(page.Faults(), ElementsAre(HasSubstr("missing"), HasSubstr("gone.jpg")));

  // This load is not awaited: the next one overtakes it and goes to the address that had the
  // faults.
  page.view.ShowFile(folder.Write("between.html", "<title>between</title>"));
  page.view.ShowFile(folder.Write("page.html", "<title>mended</title>"));

  ASSERT_TRUE(page.WaitUntilLoaded());
  EXPECT_EQ(page.Text("document.title"), "mended");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

// A picture rewritten under its own name comes anew, where the page shows it and where the page
// makes it later from its own text, whatever the name holds; the others keep their addresses.
TEST(WebView, ShowsRewrittenPicturesAnew) {
  const TempFolder folder;
  const auto photo = folder.Write("a b 港.jpg", MakeJpeg({.size = {64, 48}}));
  folder.Write("other.jpg", MakeJpeg({.size = {64, 48}}));
  TestPage page(folder.Write("page.html", R"(<meta charset="utf-8"><img id=shown src='a b 港.jpg'>
      <img id=other src='other.jpg'><script>var later = "<img id=made src='a b 港.jpg'>"</script>)"));
  // A picture's naturalWidth is 0 until it has been decoded, so the old version is known to be in
  // use before the file changes.
  ASSERT_TRUE(page.WaitUntil("[...document.images].every((picture) => picture.naturalWidth)"));
  const std::string other = page.Text("other.src");

  // Width and height change places, so a width of 48 instead of 64 proves that the new bytes are
  // shown.
  folder.Write(photo.filename(), MakeJpeg({.size = {48, 64}}));
  page.view.RenewPictures(std::vector{photo});
  EXPECT_TRUE(page.WaitUntil("shown.complete && shown.naturalWidth == 48"));
  page.Evaluate("document.body.insertAdjacentHTML('beforeend', later)");
  EXPECT_TRUE(page.WaitUntil("made.complete && made.naturalWidth == 48"));

  EXPECT_EQ(page.Text("other.src"), other);
  EXPECT_EQ(page.Text("later"), "<img id=made src='a b 港.jpg'>");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

}  // namespace
}  // namespace velarion
