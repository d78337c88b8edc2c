/*
 * Opens a sample track that spans several days, once from the command line and once by button, and
 * follows it to the map and the history page. The TForm16 chooser is handled by a callback that
 * WhenShown registers before the step that brings the chooser up. The history test closes and
 * restarts the same RunningApp, so the rows it finds come from what the first run stored.
 */
#include <gmock/gmock.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/source_tree.h"

namespace velarion {
namespace {

using testing::HasSubstr;

const std::filesystem::path kSample = SourceTree() / "samples/north-coast.pvx";

void ChooseSecondDay(QWidget& chooser) {
  Click(chooser, "Button1");
  ASSERT_TRUE(chooser.isVisible()) << "nothing is ticked yet";
  // Item indexes start at 0, so 1 is the second day.
  QTreeWidgetItem* item = Find<QTreeWidget>(chooser, "ListView1").topLevelItem(1);
  item->setCheckState(0, Qt::Checked);
  EXPECT_EQ(item->data(1, Qt::ForegroundRole).value<QColor>(), Qt::red);
  Screenshot(chooser, "track_chooser");
  Click(chooser, "Button1");
}

TEST(OpenTrack, TheCommandLineFileGoesThroughTheChooserOntoTheMap) {
  RunningApp app({.track_file = kSample});
  app.WhenShown("TForm16", [&](QWidget& chooser) {
    EXPECT_FALSE(app.Find("SpeedButton17").isEnabled());
    ChooseSecondDay(chooser);
  });
  app.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app.workspace().trip.pages_shown; }, 60'000));
  EXPECT_TRUE(WaitFor([&] { return app.Find("SpeedButton17").isEnabled(); }));  // after the box
  app.WaitForMap();
  Screenshot(app.window(), "track_open");
  EXPECT_EQ(app.Find<QLabel>("Label_start").text(), "2024/05/05 08:30:00");

  app.prompts.chosen_files = {{kSample}};
  // Closing the chooser without a choice must leave the open track as it was.
  app.WhenShown("TForm16", [](QWidget& chooser) { chooser.close(); });
  app.Click("SpeedButton14");
  EXPECT_EQ(app.workspace().trip.track->file.filename(), "north-coast_20240505.PVX");
}

TEST(OpenTrack, TheHistoryPageCommentsOpensAndDeletesAndLastsIntoTheNextRun) {
  RunningApp app({.professional = true});
  app.Start();
  app.prompts.chosen_files = {{kSample}};
  app.WhenShown("TForm16", ChooseSecondDay);
  app.Click("SpeedButton14");
  app.Close();
  app.Start();

  app.window().ShowPage(MainPage::kHistory);
  auto& table = app.Find<QTableView>("StringGrid10");
  app.Click("ClearRow");  // no row is current
  EXPECT_EQ(app.prompts.questions.size(), 1U);

  DoubleClickCell(table, 1, 1);
  EXPECT_EQ(table.findChild<QLineEdit*>(), nullptr);
  DoubleClickCell(table, 1, 3);
  auto* editor = table.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "Old street, at last");
  // Moving to another cell ends the edit, and the comment is in the file at once, with no separate
  // save.
  DoubleClickCell(table, 1, 4);
  EXPECT_THAT(ReadFile(app.folders.program / "PhotoRecord.csv"), HasSubstr("Old street, at last"));
  EXPECT_THAT(app.launcher.opened, ElementsAre(HasSubstr("north-coast_20240505_path.html")));
  Screenshot(app.window(), "history");

  app.prompts.answers = {true};
  // The double clicks have made row 1 current, so that is the row deleted. The 20240504 track then
  // stands in row 1.
  app.Click("ClearRow");
  EXPECT_EQ(table.model()->rowCount(), 2);
  DoubleClickCell(table, 1, 0);
  EXPECT_EQ(app.workspace().trip.track.value().file.filename(), "north-coast_20240504.PVX");
}

}  // namespace
}  // namespace velarion
