/*
 * Drives the running application through its buttons and named commands, then checks what its map
 * view shows and which page files are on disk. A file dialog is answered from
 * app.prompts.chosen_files, so the tests fill that list before the click that asks for it.
 * ExpectShown holds a test until the expected page is in the view, which keeps the next click from
 * coming too early. Pages handed on for opening outside the window are read back from
 * app.launcher.
 */
#include <gmock/gmock.h>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "support/jpeg_builder.h"
#include "support/track_builder.h"
#include "trip/pages/start_map.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Waits for the page of that name, which must load whole and fill the view exactly.
void ExpectShown(RunningApp& app, const std::string& name) {
  PageProbe page(app.window().map());
  // The stem has to match first, or the load and draw checks could pass on the page that was there
  // before.
  ASSERT_TRUE(WaitFor([&] { return app.window().map().file().stem() == name; }));
  ASSERT_TRUE(page.WaitUntilLoaded() && page.WaitUntilMapIsDrawn());
  const std::string view = page.Text("innerWidth + 'x' + innerHeight");
  EXPECT_EQ(page.Text("with (document.documentElement) scrollWidth + 'x' + scrollHeight"), view);
  EXPECT_EQ(page.Text("with (mymap.getBoundingClientRect()) right + 'x' + bottom"), view);
  EXPECT_THAT(page.Faults(), IsEmpty());
  Screenshot(app.window(), name);
}

// Opens a short walk through the file dialog, and waits for its small page. A track of one day
// goes past the chooser.
void OpenWalk(RunningApp& app) {
  app.prompts.chosen_files = {
      {app.folder.Write("walk.pvx", TrackBuilder().Start().Walk(90, 10, {0.001, 0.002}).bytes())}};
  app.Click("SpeedButton14");
  ExpectShown(app, "walk_path_small");
}

TEST(PagesInWindow, StartMapTrackAndPhotoTripFollowEachOther) {
  RunningApp app({.professional = true});
  app.Start();
  ExpectShown(app, "GMap_init");

  OpenWalk(app);
  app.Click("SpeedButton16");

  app.prompts.chosen_files = {
      {app.folder.Write("a.jpg", MakeJpeg({.capture_time = "2024:05:01 08:05:00"}))}};
  app.Click("SpeedButton15");
  ExpectShown(app, "walk_small");
  app.Click("SpeedButton16");

  // The two presses of SpeedButton16 hand over the full page, the track's first and the photo
  // trip's second, though the window itself was showing the small ones.
  EXPECT_THAT(app.launcher.opened, ElementsAre(app.folders.track_pages() / "walk_path.html",
                                               app.folders.photo_pages() / "walk.html"));
  app.Close();
  EXPECT_FALSE(FileExists(StartPagePath(app.folders)));
}

TEST(PagesInWindow, HiddenCommandsWriteTheUploadPagesOfTheOpenTrip) {
  RunningApp app({.professional = true});
  app.Start();
  // With no trip open the commands have nothing to write; the empty path_blog_page shows it for
  // the last of them.
  for (const char* command : {"GMapBlog", "GMapPDA", "GMapPathBlog"}) app.Trigger(command);
  EXPECT_EQ(app.workspace().trip.pages.path_blog_page, "");

  OpenWalk(app);
  app.Trigger("GMapPathBlog");
  EXPECT_TRUE(FileExists(app.folders.track_pages() / "walk_path_blog.html"));

  app.prompts.chosen_files = {
      {app.folder.Write("a.jpg", MakeJpeg({.capture_time = "2024:05:01 08:05:00"}))}};
  app.Click("SpeedButton15");
  ExpectShown(app, "walk_small");
  app.Trigger("GMapBlog");
  app.Trigger("GMapPDA");
  EXPECT_TRUE(FileExists(app.folders.photo_pages() / "walk_blog.html"));
  EXPECT_TRUE(FileExists(app.folders.photo_pages() / "walk_pda.html"));
  app.Close();
}

}  // namespace
}  // namespace velarion
