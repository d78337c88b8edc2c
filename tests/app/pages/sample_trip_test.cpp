/*
 * Plays the bundled sample trip end to end: the application loads the track's second day and six
 * photos, and the test then checks the window's map and the three written pages against the trip
 * held in memory. Expected names and readouts are worked out from that trip by Name and
 * ReadoutsOf, not written down here. Rows 0 to 2 have no position, so the checks on opened photos
 * use rows 3 to 5. Start must come before OpenTrip, and HoldTimer before a replay is stepped.
 */
#include <gmock/gmock.h>

#include <QTableView>
#include <algorithm>
#include <cmath>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "base/numbers.h"
#include "support/source_tree.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The sample's second day; its first three photos were taken on the first and stay unplaced.
struct SampleTrip : testing::Test {
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(SourceTree() / "samples/north-coast-photos")) {
      if (entry.path().extension() == ".JPG") photos.push_back(entry.path());
    }
    // A directory is listed in no fixed order, and the tests rely on row numbers.
    std::ranges::sort(photos);
    for (fs::path& photo : photos) {
      // Works on copies, so the samples stay as they are. Write makes an empty file first, which
      // is why copy_file needs leave to overwrite; without it the call would throw.
      const fs::path copy = app.folder.Write("photos/" + photo.filename().string(), "");
      fs::copy_file(photo, copy, fs::copy_options::overwrite_existing);
      photo = copy;
    }
  }

  void OpenTrip() {
    app.prompts.chosen_files = {{SourceTree() / "samples/north-coast.pvx"}};
    // Has to be set up before the click that brings the chooser up. Rows count from 0, so row 1 is
    // the second day.
    app.WhenShown("TForm16", [](QWidget& chooser) { ChooseTrackRow(chooser, 1); });  // day two
    app.Click("SpeedButton14");
    app.prompts.chosen_files = {photos};
    app.Trigger("BitBtn5");
  }

  const Photo& Listed(size_t row) { return app.workspace().trip.photos.at(row); }
  // As an info window heads the photo.
  std::string Name(size_t row) {
    const std::string& name = Listed(row).photo_name;
    return name.substr(0, name.find('.'));
  }

  // "speed altitude" as the side column shows them for the photo's own point.
  std::string ReadoutsOf(size_t row) {
    // An unplaced photo has no row, and value() then throws, so ask for rows 3 to 5 alone.
    const TrackPoint& point = app.workspace().trip.track->points.at(Listed(row).point_row.value());
    // Knots to km/h, cut to one decimal: a speed of 11 gives 203.72, then 203, then 20.3.
    return GeneralNumber(std::trunc(point.speed * 18.52) / 10) + ' ' +
           GeneralNumber(point.altitude);
  }

  static std::string Info(PageProbe& page) {
    const auto windows = page.Map().info_windows;
    return windows.empty() ? "" : windows.front().text;
  }
  static std::string Readouts(PageProbe& page) {
    // The altitude box goes by one of two ids, depending on the page.
    return page.Text("sp.value + ' ' + (byId('alt') || byId('alti')).value");
  }

  static void HoldTimer(PageProbe& page) {
    // Catches just the timers that would run count; others, such as the map's own, pass through.
    // The closing 0 gives the script a plain result in place of a function.
    page.Evaluate(R"(
        var realSetTimeout = setTimeout, armed = [];
        setTimeout = function(step, delay) {
          if (step !== count) return realSetTimeout(step, delay);
          armed.push(delay);
          return -1;
        }; 0)");
  }
  // Drops the delay now due, runs its step, and returns the delay which that step armed.
  static int Step(PageProbe& page) { return page.Number("armed.pop(); count(); armed[0]"); }

  RunningApp app;
  std::vector<fs::path> photos;
};

TEST_F(SampleTrip, ThreePagesLoadPlayAndOpenEachPhotoOnItsOwnPoint) {
  app.Start();
  // A fatal failure inside a helper ends the helper alone; this ends the test too.
  ASSERT_NO_FATAL_FAILURE(OpenTrip());
  ASSERT_THAT(app.workspace().trip.photos, SizeIs(6));
  for (size_t row = 0; row < 3; ++row) EXPECT_FALSE(Listed(row).position);

  EXPECT_THAT(app.prompts.messages,
              testing::Contains("Some photos still combine nothing, Please Check Camera Time !"));
  app.Click("SpeedButton2");  // back from the time page that the unplaced photos brought up
  PageProbe shown(app.window().map());
  ASSERT_TRUE(shown.WaitUntilMapIsDrawn());
  EXPECT_THAT(shown.Map().MarkersWith("GIS3.png"), SizeIs(3));
  auto& grid = app.Find<QTableView>("StringGrid2");
  // Out of order, so that the clicked row and not the previous photo must decide what opens.
  for (const int row : {4, 3, 5}) {
    ClickCell(grid, row, 1);
    ASSERT_TRUE(WaitFor([&] { return Info(shown).starts_with(Name(row)); })) << Name(row);
    EXPECT_EQ(Readouts(shown), ReadoutsOf(row));
  }
  Screenshot(app.window(), "sample_trip_window");
  // An unplaced photo has nothing to show on the map, and choosing it must close the window left
  // open by row 5.
  ClickCell(grid, 0, 1);
  EXPECT_TRUE(WaitFor([&] { return Info(shown).empty(); }));
  EXPECT_THAT(shown.Faults(), IsEmpty());

  const PagePaths& pages = app.workspace().trip.pages;
  for (const auto& [file, name] : {std::pair(pages.main_page, "sample_trip_main"),
                                   {pages.small_page, "sample_trip_small"},
                                   {pages.photo_page, "sample_trip_photo"}}) {
    TestPage page(file, {1280, 900});
    ASSERT_TRUE(page.WaitUntilMapIsDrawn()) << file;
    EXPECT_THAT(page.Map().MarkersWith("GIS3.png"), SizeIs(3));
    Screenshot(page.view, name);

    HoldTimer(page);
    page.Evaluate("py.click()");
    // The second round proves that the replay wraps and finds the same photos again.
    for (int round = 0; round < 2; ++round) {
      for (size_t row = 3; row < 6; ++row) {
        int delay = 0;
        // Steps along the track between photos arm other delays; 8000 marks the hold at a photo.
        // The limit ends the loop if that hold is not reached.
        for (int steps = 0; steps < 100000 && delay != 8000; ++steps) delay = Step(page);
        ASSERT_EQ(delay, 8000) << file << " never reached " << Name(row);
        EXPECT_THAT(Info(page), StartsWith(Name(row)));
        EXPECT_EQ(Readouts(page), ReadoutsOf(row));
      }
    }
    page.Evaluate("so.click()");

    if (file != pages.small_page) {
      // The page numbers just the placed photos, from 1, so pic3 is row 5. The strip's second
      // thumbnail below is row 4 for the same reason.
      page.Click(page.CentreOf("#pic3"));
      ASSERT_TRUE(WaitFor([&] { return Info(page).starts_with(Name(5)); }));
      EXPECT_EQ(Readouts(page), ReadoutsOf(5));
      Screenshot(page.view, std::string(name) + "_opened");
    }
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    page.Click(page.PixelOf(*Listed(3).position) -
               QPoint(0, 16));  // a marker's picture stands above it
    ASSERT_TRUE(WaitFor([&] { return Info(page).starts_with(Name(3)); }));
    EXPECT_EQ(Readouts(page), ReadoutsOf(3));
    page.Click(page.CentreOf("#demo1 .pic:nth-child(2) img"));
    ASSERT_TRUE(WaitFor([&] { return Info(page).starts_with(Name(4)); }));
    EXPECT_EQ(Readouts(page), ReadoutsOf(4));
    EXPECT_THAT(page.Faults(), IsEmpty()) << file;
  }
}

}  // namespace
}  // namespace velarion
