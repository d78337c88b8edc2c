#include <gmock/gmock.h>

#include <QWebEngineView>

#include "app/support/page_probe.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(WebView, HandsLinksToTheLauncherAndStaysOnItsPage) {
  const TempFolder folder;
  TestPage page(folder.Write("a #1 %.html", R"(<script>var alive = 1</script>
      <a id=run href="run.desktop">program</a> <a id=same href="http://127.0.0.1:9/a b">same</a>
      <a id=new target=new href="https://127.0.0.1:9/?x=1">new</a> <a id=photo href=p.JPG>photo</a>)"));
  page.Evaluate("window.open('http://127.0.0.1:9/unasked')");

  page.Click(page.CentreOf("#run"));
  for (const char* link : {"#same", "#new", "#photo"}) {
    const size_t opened = page.launcher.opened.size();
    page.Click(page.CentreOf(link));
    ASSERT_TRUE(WaitFor([&] { return page.launcher.opened.size() > opened; })) << link;
  }

  EXPECT_THAT(page.launcher.opened, ElementsAre("http://127.0.0.1:9/a%20b",
                                                "https://127.0.0.1:9/?x=1", folder / "p.JPG"));
  EXPECT_EQ(page.Number("alive"), 1);
}

TEST(WebView, GivesAPageTheWindowThatItWritesInto) {
  const TempFolder folder;
  TestPage page(folder.Write("page.html", ""));

  page.Evaluate(R"(var print = window.open('', 'printPage');
      print.document.open(); print.document.write('<title>Photo</title>'); print.document.close())");

  EXPECT_TRUE(WaitFor([&] {
    const auto* window = page.view.findChild<QWebEngineView*>("PagePopUp");
    return window && window->isVisible() && window->title() == "Photo";
  }));
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST(WebView, MayGoWhileAScriptIsOnItsWay) {
  const TempFolder folder;
  EXPECT_NO_THROW(TestPage(folder.Write("page.html", "")).view.RunScript("1"));
}

TEST(WebView, ReportsTheFaultsOfTheLatestPageOnly) {
  const TempFolder folder;
  const auto file = folder.Write("page.html", "<img src=gone.jpg><script>missing()</script>");
  TestPage page(file);
  EXPECT_THAT(page.Faults(), ElementsAre(HasSubstr("missing"), HasSubstr("gone.jpg")));

  page.view.ShowFile(folder.Write("between.html", "<title>between</title>"));
  page.view.ShowFile(folder.Write("page.html", "<title>mended</title>"));

  ASSERT_TRUE(page.WaitUntilLoaded());
  EXPECT_EQ(page.Text("document.title"), "mended");
  EXPECT_THAT(page.Faults(), IsEmpty());
}

}  // namespace
}  // namespace velarion
