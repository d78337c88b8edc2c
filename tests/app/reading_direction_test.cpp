/*
 * Checks that the interface turns round for a right-to-left language while content such as
 * numbers, paths and typed text keeps its own direction. The direction is first derived from
 * language files, then followed through running windows by comparing control positions, looking
 * for layout faults and taking screenshots. Small helpers measure where a control, a line of text
 * or a button's label stands. The layout direction belongs to the whole application, so a test
 * that sets it directly has to put it back.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/desktop/dialog_prompts.h"
#include "app/look/icons.h"
#include "app/look/reading_direction.h"
#include "app/main_window/step_column.h"
#include "app/support/layout_faults.h"
#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "app/support/scrolled_cells.h"
#include "app/widgets/text_box.h"
#include "base/files.h"
#include "support/source_tree.h"
#include "support/temp_folder.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using testing::IsEmpty;

TEST(ReadingDirection, IsRightToLeftWhereTheLanguageNamesItselfSo) {
  const TempFolder folder;
  const struct {
    const char* file;
    const char* text;
    Qt::LayoutDirection direction;
  } cases[] = {
      {"persian.ini", "[Info]\nLanguage=فارسی\n", Qt::RightToLeft},
      {"hebrew.ini", "[Info]\nLanguage=עברית\n", Qt::RightToLeft},
      {"swedish.ini", "[Info]\nLanguage=Svenska\n", Qt::LeftToRight},
      {"unnamed.ini", "[Main_Form]\nTitle=فارسی\n", Qt::LeftToRight},  // counts as English
  };
  for (const auto& c : cases) {
    // The file is written and read anew for each case. The last one has a Persian title but no
    // language name, which shows that other texts in the file do not count.
    EXPECT_EQ(ReadingDirection(Language(folder.Write(c.file, c.text))), c.direction) << c.file;
  }
  EXPECT_EQ(ReadingDirection(Language()), Qt::LeftToRight);

  // The language files that come with the program have to give the same answer as the made-up
  // ones.
  const Folders shipped = Folders::OfUser();
  EXPECT_EQ(ReadingDirection(Language(shipped.languages() / "zqper.ini")), Qt::RightToLeft);
  EXPECT_EQ(ReadingDirection(Language(shipped.languages() / "zqeng.ini")), Qt::LeftToRight);
}

// Where `control` starts, from the window's left edge, once the window has been laid out anew.
int LeftOf(RunningApp& app, const char* control) {
  // Laying out can post further events, so several turns are taken before measuring. The position
  // is mapped to the window because the control may sit inside nested containers.
  for (int turn = 0; turn < 10; ++turn) QApplication::processEvents();
  QWidget& widget = app.Find(control);
  return widget.mapTo(&app.window(), QPoint(0, 0)).x();
}

TEST(ReadingDirection, PersianLaysTheWindowsOutRightToLeftAndEnglishBack) {
  RunningApp app({.professional = true});
  app.Start().WaitForMap();
  // Establishes the starting order; without it the reversed comparison after the switch would show
  // nothing.
  ASSERT_LT(LeftOf(app, "GroupBox1"), LeftOf(app, "PageControl1"));

  app.Click("SpeedButton6");
  app.Click("BitBtn19");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(app.window().isRightToLeft());
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title().toStdString(), "1.باز کردن فایل مسیر");
  EXPECT_GT(LeftOf(app, "GroupBox1"), LeftOf(app, "PageControl1"));
  EXPECT_EQ(LeftOf(app, "PageControl1"), kLayoutGap);  // the gap stays on the window's far side
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());
  Screenshot(app.window(), "persian_language_page");

  app.Trigger("Aboutbtn");
  QWidget* about = ShownWindow("TAboutBox");
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isRightToLeft());
  EXPECT_THAT(LayoutFaults(*about), IsEmpty());
  Screenshot(*about, "persian_about");
  about->close();

  // Switches back in the same run, so leftovers of the mirrored layout would show in the checks
  // that follow.
  app.Click("BitBtn12");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_FALSE(app.window().isRightToLeft());
  EXPECT_LT(LeftOf(app, "GroupBox1"), LeftOf(app, "PageControl1"));
  // The window's width less the control's left edge and its own width is the gap on the right, the
  // mirror image of the check for Persian.
  EXPECT_EQ(app.window().width() - LeftOf(app, "PageControl1") - app.Find("PageControl1").width(),
            kLayoutGap);
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());
}

// How far the first line of a paragraph of `box` stands from each side of the room for it.
std::pair<double, double> LineEnds(const QTextEdit& box, int paragraph) {
  // Lines exist only once the box has been laid out, so it has to be shown before this is called.
  const QTextLine line = box.document()->findBlockByNumber(paragraph).layout()->lineAt(0);
  // The natural rectangle covers the text itself, while the line's x and width describe the room
  // it was given. The differences are the empty space on the left and on the right.
  const QRectF text = line.naturalTextRect();
  return {text.left() - line.x(), line.x() + line.width() - text.right()};
}

// The columns of `widget` where something other than its background is drawn.
std::pair<int, int> DrawnColumns(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  // Sampled near the top edge in the middle, above the label, to get the button's own face.
  const QRgb background = image.pixel(widget.width() / 2, 3);
  // Starts with the edges crossed, so the first drawn pixel sets both. If nothing is drawn, both
  // results equal the image's width.
  int left = image.width(), right = -1;
  // The margins keep the button's frame out of the measurement.
  for (int y = 6; y < image.height() - 6; ++y) {
    for (int x = 3; x < image.width() - 3; ++x) {
      // Counts only pixels more than 60 grey levels darker: on a background of 240 that means
      // below 180, which leaves out faint smoothing.
      if (qGray(image.pixel(x, y)) + 60 < qGray(background)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  // The second number is the empty space on the right. In an image 220 wide with drawing from
  // column 80 to 139, both come to 80.
  return {left, image.width() - 1 - right};
}

// Whichever way the window reads, a typed paragraph stands on the side where its own text
// begins, and a wide button keeps its icon and its text together in its middle.
TEST(ReadingDirection, TypedParagraphsAndButtonLabelsKeepTheirPlace) {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    // Set before the widgets are built, so that they start out in this direction.
    QApplication::setLayoutDirection(direction);
    QWidget window;
    auto* rows = new QVBoxLayout(&window);
    QTextEdit* box = TextBox("Memo2");
    box->setPlainText("بازدید از Taipei 101 ساعت 10:30\nVisit Taipei 101 at 10:30.");
    rows->addWidget(box);
    auto* button = new QPushButton(Icon("scissors"), "اجرا");
    // Much wider than the label needs, so an icon or text pushed to one side would clearly upset
    // the balance.
    button->setFixedWidth(220);
    rows->addWidget(button);
    window.resize(400, 200);
    window.show();
    QApplication::processEvents();

    const auto [persian_left, persian_right] = LineEnds(*box, 0);
    const auto [latin_left, latin_right] = LineEnds(*box, 1);
    EXPECT_LT(persian_right, 1) << direction;
    // The line also has to leave ample room on the far side; a line filling the whole width would
    // meet the first condition either way.
    EXPECT_GT(persian_left, 100) << direction;
    EXPECT_LT(latin_left, 1) << direction;
    EXPECT_GT(latin_right, 100) << direction;

    const auto [before, after] = DrawnColumns(*button);
    // A few pixels of difference are allowed, since the shapes of icon and letters do not fill
    // their boxes evenly.
    EXPECT_NEAR(before, after, 8) << direction;
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(ReadingDirection, StoredPersianMirrorsTheGivenPlacesOfThePicker) {
  // The language is stored before the start and the run still counts as the first, so the picker
  // opens already mirrored and not after a switch.
  RunningApp app({.settings = "[Info]\r\nLanguage=فارسی\r\n", .first_run = true});
  app.Start().WaitForMap();
  EXPECT_TRUE(app.window().isRightToLeft());
  QWidget* picker = ShownWindow("TlanguageFm");
  ASSERT_TRUE(picker);
  EXPECT_TRUE(picker->isRightToLeft());
  // The first column, 40 pixels in from the left of 860, stands 40 pixels in from the right.
  EXPECT_EQ(Find(*picker, "ct").geometry(), QRect(860 - 40 - 177, 96, 177, 105));
  // The same rule further along: 860 less 640 less the width of 177 puts the left edge at 43.
  EXPECT_EQ(Find(*picker, "spa").geometry(), QRect(860 - 640 - 177, 96, 177, 105));
  EXPECT_THAT(LayoutFaults(*picker), IsEmpty());
  Screenshot(*picker, "persian_picker");
}

// Numbers, dates, coordinates and paths read from left to right inside the right-to-left window,
// and a cell too narrow for its number loses the end, not the start.
TEST(ReadingDirection, PersianShowsNumbersDatesAndPathsLeftToRight) {
  RunningApp app({.settings = "[Info]\r\nLanguage=فارسی\r\n", .professional = true});
  app.Start().WaitForMap();
  const std::filesystem::path photos = app.folder / "north-coast-photos";
  // Works on a copy, so the sample folder stays as it is.
  std::filesystem::copy(SourceTree() / "samples/north-coast-photos", photos);
  app.prompts.chosen_files = {{SourceTree() / "samples/north-coast.pvx"}};
  app.WhenShown("TForm16", [](QWidget& chooser) {
    EXPECT_THAT(LayoutFaults(chooser), IsEmpty());
    Screenshot(chooser, "persian_chooser");
    // Widened past the list's edge and scrolled half way, a cut name and date still show their
    // start.
    auto& list = Find<QTreeView>(chooser, "ListView1");
    list.header()->resizeSection(2, 900);
    EXPECT_THAT(ScrolledCellFaults(list), IsEmpty());
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum() / 2);
    EXPECT_THAT(LayoutFaults(chooser), IsEmpty());
    Screenshot(chooser, "persian_chooser_scrolled");
    ChooseTrackRow(chooser, 1);
  });
  app.prompts.answers = {false};
  app.Click("SpeedButton14");
  std::vector<std::filesystem::path> jpegs = ListFiles(photos);
  // The folder holds more than photos. Filtering makes the size of this list the number to expect
  // in the workspace.
  std::erase_if(jpegs, [](const auto& file) { return !HasExtension(file, ".jpg"); });
  app.prompts.chosen_files = {jpegs};
  app.Trigger("BitBtn5");
  // The screenshots below need the filled table, so a wrong count ends the test here.
  ASSERT_TRUE(WaitFor([&] { return app.workspace().trip.photos.size() == jpegs.size(); }));

  Screenshot(app.window(), "persian_photos");
  app.Click("SpeedButton2");
  EXPECT_TRUE(PageProbe(app.window().map()).WaitUntilMapIsDrawn());
  Screenshot(app.window(), "persian_map");
  auto& table = app.Find<QTableView>("StringGrid2");
  table.setColumnWidth(3, 40);  // narrower than its latitudes
  Screenshot(table, "persian_photo_table_narrow");

  app.Click("SpeedButton3");
  Screenshot(app.window(), "persian_history");
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());

  // ChooseFiles blocks until its dialog closes, so this is queued beforehand and runs from the
  // dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto& dialog = dynamic_cast<QFileDialog&>(*QApplication::activeModalWidget());
    const auto& list = Find<QTreeView>(dialog, "treeView");
    // The file dialog fills its list in the background, so the screenshot waits for the six
    // entries.
    EXPECT_TRUE(WaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 6; }));
    Screenshot(dialog, "persian_open_photos");
    dialog.close();
  });
  DialogPrompts().ChooseFiles({.filter = "JPEG|*.jpg", .start = photos});
}

// The chooser stands past the button, on the side where the bar ends, and inside the window.
TEST(ReadingDirection, TheVehicleChooserOpensPastItsButtonOnEitherSide) {
  for (const char* language : {"English", "فارسی"}) {
    // A new app for each language, which reads its direction from the stored settings at the
    // start.
    RunningApp app(
        {.settings = std::string("[Info]\r\nLanguage=") + language + "\r\n", .professional = true});
    app.Start();
    app.prompts.chosen_files.push_back({app.folder.Write(
        "trip.pvx", TrackBuilder().Start().Walk(60, 10, {0.001, 0.001}).bytes())});
    app.Trigger("BitBtn1");
    ASSERT_TRUE(PageProbe(app.window().map()).WaitUntilMapIsDrawn());

    app.Click("SpeedButton22");
    QWidget& chooser = app.Find("GroupBox24");
    ASSERT_TRUE(chooser.isVisible()) << language;
    // Brought into window coordinates, because the button lies inside the bar while the chooser is
    // placed against the window.
    const QRect button(app.Find("SpeedButton22").mapTo(&app.window(), QPoint(0, 0)),
                       app.Find("SpeedButton22").size());
    if (app.window().isRightToLeft()) {
      // In the mirrored window the bar is on the right, so past the button means to its left.
      EXPECT_LE(chooser.geometry().right(), button.left()) << language;
    } else {
      EXPECT_GE(chooser.geometry().left(), button.right()) << language;
    }
    EXPECT_TRUE(app.window().rect().contains(chooser.geometry())) << language;
    Screenshot(app.window(), std::string("vehicles_") + language);
  }
}

}  // namespace
}  // namespace velarion
