/*
 * Drives the main window in its map-only and track-only layouts on a trip with one stop, and
 * checks tables, map pages, files and layout after each user action. Most expected values are read
 * from the workspace's own trip, so the window is compared with the data behind it and not with
 * fixed numbers. The long track-only test is one continuous session: each step starts from the
 * tab, map and track that the step before left.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "support/track_builder.h"
#include "trip/pages/stop_page.h"
#include "trip/program/language_choice.h"

namespace velarion {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int Rows(RunningApp& app, const char* table) {
  return app.Find<QTableView>(table).model()->rowCount();
}

void DoubleClickRow(RunningApp& app, const char* name, int row) {
  DoubleClickCell(app.Find<QTableView>(name), row, 0);
}

// The page has come, and runs without a fault; its map holds markers.
void ExpectShown(WebView& view, const std::filesystem::path& page) {
  // Both conditions are needed: loaded() alone could still be true for the page that the view
  // showed before.
  ASSERT_TRUE(WaitFor([&] { return view.file() == page && view.loaded(); })) << page;
  PageProbe probe(view);
  EXPECT_THAT(probe.Faults(), IsEmpty()) << page;
  EXPECT_THAT(probe.Map().markers, Not(IsEmpty())) << page;
}

struct TrackLayouts : testing::Test {
  void Open(RunningApp& app) {
    // The answer has to be in place before the click, because the file dialog takes it from the
    // prompts while the click is being handled.
    app.prompts.chosen_files = {{file}};
    app.Click("SpeedButton14");
    app.WaitForMap();
  }

  // The layout is checked on every run; the picture is saved only when a screenshot folder is set.
  void Look(RunningApp& app, const std::string& name) {
    EXPECT_THAT(LayoutFaults(app.window()), IsEmpty()) << name;
    Screenshot(app.window(), name);
  }

  TempFolder folder;
  // Declared after `folder`, because its initializer writes into that folder.
  std::filesystem::path file = folder.Write("trip.pvx", TripWithAStop());
};

TEST_F(TrackLayouts, TheMapOnlyLayoutShowsEveryPointOnItsMapAndInItsTable) {
  RunningApp app({.edition = {.layout_mode = LayoutMode::kMapOnly}, .professional = true});
  app.Start();
  EXPECT_EQ(app.window().windowTitle(), "Parvelle Trailvista");
  Look(app, "map_only_empty");
  Open(app);
  const TrackGrid& points = app.workspace().trip.track->points;
  EXPECT_EQ(Rows(app, "StringGrid3"), static_cast<int>(points.size()));
  // A lower bound, since the map may carry markers besides those of the points.
  EXPECT_THAT(PageProbe(app.window().map()).Map().markers.size(), testing::Ge(points.size()));
  Look(app, "map_only_map");
  app.Find<QTabWidget>("PageControl2").setCurrentIndex(1);
  Look(app, "map_only_speeds");
}

TEST_F(TrackLayouts, TheTrackOnlyLayoutFillsItsListsAndShowsThePageOfEachRow) {
  RunningApp app({.edition = {.layout_mode = LayoutMode::kTrackOnly}, .professional = true});
  app.Start();
  EXPECT_EQ(app.window().windowTitle(), "Roamquill");
  Look(app, "track_only_empty");
  EXPECT_FALSE(app.Find("Button9").isEnabled());
  Open(app);
  Workspace& workspace = app.workspace();
  // A reference, so every later check sees the trip as the last action left it, while `track_page`
  // below is a copy of the path.
  const Trip& trip = workspace.trip;
  auto& tabs = app.Find<QTabWidget>("PageControl3");
  WebView& path = app.window().map();
  WebView& row = *app.window().row_map();
  const std::filesystem::path track_page = trip.pages.track_small_page;
  EXPECT_EQ(track_page.filename(), trip.track->file.stem().native() + "_path_small.html");
  ExpectShown(path, track_page);
  EXPECT_FALSE(app.Find<QComboBox>("ComboBox5").isEnabled());
  EXPECT_EQ(Rows(app, "StringGrid13"), static_cast<int>(trip.track->points.size()));
  Look(app, "track_only_track");

  tabs.setCurrentIndex(1);
  // One stop, one row of totals and two segments.
  EXPECT_EQ(Rows(app, "StringGrid5"), 1);
  EXPECT_EQ(Rows(app, "StringGrid6"), 1);
  EXPECT_EQ(Rows(app, "StringGrid7"), 2);
  const QAbstractItemModel& stops = *app.Find<QTableView>("StringGrid5").model();
  // The cell must show the time of the first track row that belongs to the stop.
  EXPECT_EQ(stops.index(0, 2).data().toString().toStdString(),
            trip.views.times[trip.views.stops[0].rows.first]);
  EXPECT_EQ(stops.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
  Look(app, "track_only_data");

  // A double click on a list row goes back to the first sheet and shows the row's own page there.
  DoubleClickRow(app, "StringGrid5", 0);
  EXPECT_EQ(tabs.currentIndex(), 0);
  EXPECT_TRUE(row.isVisible());
  ExpectShown(row, trip.row_page);
  // The page gives the times that the row shows.
  EXPECT_THAT(ReadFile(trip.row_page),
              HasSubstr("From: " + stops.index(0, 2).data().toString().toStdString()));
  EXPECT_FALSE(app.Find("speed_to_google").isEnabled());
  Look(app, "track_only_stop");

  DoubleClickRow(app, "StringGrid13", 30);
  ExpectShown(row, trip.row_page);
  const QAbstractItemModel& points = *app.Find<QTableView>("StringGrid13").model();
  // The page is compared with the cells of the same table row, so the two must format time and
  // speed alike.
  EXPECT_THAT(ReadFile(trip.row_page),
              HasSubstr("Time : " + points.index(30, 1).data().toString().toStdString() +
                        "<br>Speed : " + points.index(30, 2).data().toString().toStdString()));
  Look(app, "track_only_point");
  // Returns from the row's map to the track's, where speed_to_google can be used again; Button10
  // brings the row's map back below.
  app.Click("Button9");
  EXPECT_TRUE(path.isVisible());
  app.Click("reopen2");
  app.prompts.chosen_files = {{folder / "trip.kmz"}};
  app.Click("speed_to_google");
  // Fatal, because the next lines index both entries. The first comes from reopen2, which opens
  // the full track page and not the small one in the view; the second is the file that
  // speed_to_google wrote.
  ASSERT_EQ(app.launcher.opened.size(), 2U);
  EXPECT_EQ(app.launcher.opened[0], trip.pages.track_page.native());
  EXPECT_THAT(app.launcher.opened[1], testing::EndsWith(".kmz"));
  app.Click("Button10");
  EXPECT_TRUE(row.isVisible());

  tabs.setCurrentIndex(1);
  DoubleClickRow(app, "StringGrid7", 1);
  ExpectShown(path, track_page);  // written for the segment
  // Both ends of the range belong to the segment, hence the added one: rows 10 to 14 would make 5.
  EXPECT_EQ(Rows(app, "StringGrid13"), static_cast<int>(trip.views.segments[1].rows.last -
                                                        trip.views.segments[1].rows.first + 1));
  EXPECT_EQ(Rows(app, "StringGrid5"), 0);
  Look(app, "track_only_segment");
  DoubleClickRow(app, "StringGrid6", 0);  // the totals open the whole track again
  app.WaitForMap();
  EXPECT_EQ(Rows(app, "StringGrid13"), static_cast<int>(trip.track->points.size()));
  EXPECT_EQ(Rows(app, "StringGrid5"), 1);

  tabs.setCurrentIndex(3);
  EXPECT_EQ(Rows(app, "StringGrid14"), 0);
  // There is nothing to search for yet. After RadioButton4 and a limit of 50 the button must work,
  // which Click checks by failing on a disabled one.
  EXPECT_FALSE(app.Find("Button16").isEnabled());
  app.Click("RadioButton4");
  auto& limit = app.Find<QComboBox>("ComboBox4");
  limit.setCurrentText("50");
  app.Click("Button16");
  app.WaitForMap();
  // Fatal, because row 0 is double-clicked further down.
  ASSERT_GT(Rows(app, "StringGrid14"), 0);
  tabs.setCurrentIndex(3);
  Look(app, "track_only_speeding");
  DoubleClickRow(app, "StringGrid14", 0);
  EXPECT_EQ(tabs.currentIndex(), 0);
  ExpectShown(row, trip.row_page);
  Look(app, "track_only_speeding_point");

  // The command has no visible control here, so it is triggered directly; its page appears in the
  // track's map view and not in the row's.
  app.Trigger("Rovela");
  ExpectShown(path, StopPagePath(*trip.track));
  Look(app, "track_only_stay_page");

  tabs.setCurrentIndex(2);
  const std::filesystem::path copy = folder / "points.csv";
  app.prompts.chosen_files = {{copy}};
  app.Click("Button7");
  // The exported copy must match the program's own file byte for byte.
  EXPECT_EQ(ReadFile(copy), ReadFile(app.folders.program / "parvelle.csv"));
  Look(app, "track_only_history");
  // These sheets are only checked for their layout.
  for (const int sheet : {4, 6}) {
    tabs.setCurrentIndex(sheet);
    Look(app, "track_only_sheet" + std::to_string(sheet));
  }
}

TEST_F(TrackLayouts, TheBasicModeOfTheTrackOnlyLayoutShowsTheMapAndTheHistoryAlone) {
  // `professional` stays false, so the settings file is written without ChooseMode=1 and the
  // window comes up in basic mode.
  RunningApp app({.edition = {.layout_mode = LayoutMode::kTrackOnly}});
  app.Start();
  const auto& tabs = app.Find<QTabWidget>("PageControl3");
  for (int sheet = 0; sheet < tabs.count(); ++sheet) {
    // Only the first and third sheets may show; the sheet number is printed on a failure.
    EXPECT_EQ(tabs.isTabVisible(sheet), sheet == 0 || sheet == 2) << sheet;
  }
  for (const char* name : {"Button9", "Button10", "reopen2", "speed_to_google", "ChooseSpeed"}) {
    // Find throws when a name is missing, so the controls must exist and merely be hidden.
    EXPECT_FALSE(app.Find(name).isVisible()) << name;
  }
  EXPECT_TRUE(app.Find("StringGrid13").isVisible());
  Look(app, "track_only_basic");
  // Switching the mode takes effect at once, without a restart, and is stored under the same key
  // that RunningApp writes for `professional`.
  app.Find<QComboBox>("ComboBox5").setCurrentIndex(1);
  EXPECT_TRUE(tabs.isTabVisible(1));
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("ChooseMode=1"));
}

TEST_F(TrackLayouts, EverySheetOfBothLayoutsFitsInEveryLanguage) {
  // The last one has the serial logger's step above the track's.
  for (const Edition edition :
       {Edition{.layout_mode = LayoutMode::kMapOnly},
        Edition{.layout_mode = LayoutMode::kTrackOnly},
        Edition{.hide_logger_box = false, .layout_mode = LayoutMode::kTrackOnly}}) {
    // Built inside the loop, so each edition gets a folder, service and settings of its own.
    RunningApp app({.edition = edition, .professional = true});
    app.Start();
    // The edition with the logger box is looked at without a track.
    if (edition.hide_logger_box) Open(app);
    const bool track_only = edition.layout_mode == LayoutMode::kTrackOnly;
    auto& tabs = app.Find<QTabWidget>(track_only ? "PageControl3" : "PageControl2");
    for (const std::filesystem::path& language : ListLanguageFiles(app.folders)) {
      // The language changes in the running window, so each one replaces the texts of the one
      // before, and sheets already laid out must fit again.
      app.window().context().Run([&] { ApplyLanguage(app.workspace(), language); });
      for (int sheet = 0; sheet < tabs.count(); ++sheet) {
        if (!tabs.isTabVisible(sheet)) continue;
        tabs.setCurrentIndex(sheet);
        // The name keeps the pictures of all combinations apart. With the logger box, a language
        // file whose stem is german and sheet 2 it is track_only_logger_german_sheet2; without the
        // logger_ part, the second and third editions would overwrite each other's pictures.
        Look(app, std::string(track_only ? "track_only_" : "map_only_") +
                      (edition.hide_logger_box ? "" : "logger_") + language.stem().string() +
                      "_sheet" + std::to_string(sheet));
      }
    }
  }
}

}  // namespace
}  // namespace velarion
