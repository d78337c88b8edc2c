/*
 * Shows a track chooser, a text table and a file dialog, each in a left-to-right and a
 * right-to-left layout, and expects ScrolledCellFaults to find nothing in them. Columns are made
 * very wide so that the cells reach beyond what fits. The two modal dialogs hold up the test body
 * while they are open, so their checks are queued with a zero timer beforehand and run in the
 * dialog's event loop. The queued code also closes the dialog, which lets the loop go on to the
 * next direction.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "app/desktop/dialog_prompts.h"
#include "app/dialogs/track_chooser.h"
#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "app/support/scrolled_cells.h"
#include "app/widgets/controls.h"
#include "app/widgets/text_table.h"
#include "base/folders.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::IsEmpty;

struct Direction {
  const char* language_file;
  Qt::LayoutDirection direction;
};
constexpr Direction kDirections[] = {{"zqeng.ini", Qt::LeftToRight},
                                     {"zqper.ini", Qt::RightToLeft}};

// The language of the test, and the direction that it lays the windows out in, for its lifetime.
class InLanguage {
 public:
  // The direction belongs to the whole application, and the destructor sets it to left-to-right
  // rather than to what it was before, so two of these objects must not be nested.
  explicit InLanguage(const Direction& direction)
      : language(Folders::OfUser().languages() / direction.language_file) {
    QApplication::setLayoutDirection(direction.direction);
  }
  ~InLanguage() { QApplication::setLayoutDirection(Qt::LeftToRight); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

  Language language;
};

// Gives four rows, latest day first. Day 4 has the plain name; for day 3, substr(8) of
// "2024/05/03" is "03", which makes "north-coast_03.pvx".
std::vector<HistoryRecord> ChooserRows() {
  std::vector<HistoryRecord> rows;
  for (int day = 4; day > 0; --day) {
    const std::string date = "2024/05/0" + std::to_string(day);
    rows.push_back(
        {.job = "7",
         .file_name = day == 4 ? "north-coast.pvx" : "north-coast_" + date.substr(8) + ".pvx",
         .start = date + " 08:59:29",
         .end = date + " 17:02:11"});
  }
  return rows;
}

TEST(ScrolledCells, TheChooserShowsWhatItHoldsAtEveryScrollPosition) {
  for (const Direction& direction : kDirections) {
    const InLanguage in(direction);
    const std::vector<HistoryRecord> rows = ChooserRows();
    // Capturing locals by reference works because the timer fires while RunTrackChooser is still
    // running.
    QTimer::singleShot(0, [&] {
      QWidget& chooser = *QApplication::activeModalWidget();
      auto& list = Find<QTreeWidget>(chooser, "ListView1");
      list.header()->resizeSection(1, 900);  // as the user widens it by its header
      EXPECT_THAT(ScrolledCellFaults(list), IsEmpty()) << direction.language_file;
      Screenshot(chooser, std::string("chooser_scrolled_") + direction.language_file);
      chooser.close();
    });
    RunTrackChooser(rows, in.language, nullptr);
  }
}

TEST(ScrolledCells, ATableShowsWhatItHoldsAtEveryScrollPosition) {
  for (const Direction& direction : kDirections) {
    const InLanguage in(direction);
    Controls controls(in.language);
    const std::vector<HistoryRecord> rows = ChooserRows();
    const auto cell = [&](std::string HistoryRecord::*field) {
      // The member pointer is copied because the parameter is gone once this returns; rows is only
      // referenced, so it must be declared before the table and outlive it.
      return [&rows, field](size_t row) { return rows[row].*field; };
    };
    TextTable table("StringGrid10", controls, [&] { return rows.size(); },
                    {{.header = "FileName", .width = 700, .text = cell(&HistoryRecord::file_name)},
                     {.header = "Start Time", .width = 200, .text = cell(&HistoryRecord::start)},
                     {.header = "End Time", .width = 200, .text = cell(&HistoryRecord::end)}});
    // The columns ask for 700 + 200 + 200 = 1100 in a table 500 wide.
    table.resize(500, 200);
    table.show();
    EXPECT_THAT(ScrolledCellFaults(table), IsEmpty()) << direction.language_file;
  }
}

TEST(ScrolledCells, TheFileDialogShowsWhatItHoldsAtEveryScrollPosition) {
  for (const Direction& direction : kDirections) {
    const InLanguage in(direction);
    const TempFolder folder;
    for (const char* name : {"north-coast-2024-05-04-a-long-name-of-a-trip.pvx", "b.pvx"})
      folder.Write(name, "x");
    QTimer::singleShot(0, [&] {
      auto& dialog = dynamic_cast<QFileDialog&>(*QApplication::activeModalWidget());
      auto& list = Find<QTreeView>(dialog, "treeView");
      // Qt's file model reads a folder in the background, so the rows of the two files have to be
      // waited for.
      ASSERT_TRUE(WaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 2; }));
      dialog.findChild<QAbstractButton*>("detailModeButton")->click();
      list.header()->resizeSection(0, 900);
      EXPECT_THAT(ScrolledCellFaults(list), IsEmpty()) << direction.language_file;
      dialog.close();
    });
    DialogPrompts().ChooseFiles({.filter = "Track|*.pvx", .start = folder.path()});
  }
}

}  // namespace
}  // namespace velarion
