/*
 * Drives the application window through geotagging: opening a track and photos, setting the camera
 * clock, matching, saving positions and editing comments. Prepare sets the time zone, the locale
 * and the app, then writes a track and three photos whose times and places it keeps as expected
 * values; the other helpers click through the window. It has to run before them, since the app and
 * the photo list do not exist until then. Results are checked in the workspace, in files on disk
 * and, for saved positions, through exiftool. One fixture repeats the whole road in several
 * surroundings; another adds the HTML comment editor.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <clocale>
#include <cstdlib>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "app/web/html_editor_view.h"
#include "base/files.h"
#include "base/numbers.h"
#include "pages/album/tag_page.h"
#include "support/jpeg_builder.h"
#include "support/run_program.h"
#include "support/source_tree.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const fs::path kSample = SourceTree() / "samples/north-coast.pvx";

// As ExifTool reads them, in name order.
std::vector<GeoPoint> Positions(const fs::path& folder) {
  // With -n the coordinates come as plain decimal numbers, with -T as one tab-separated row per
  // file. The explicit file order makes row i belong to the i-th photo, which the callers'
  // ElementsAre depends on.
  const std::string output = RunProgram("exiftool", {"-q", "-n", "-T", "-fileOrder", "FileName",
                                                     "-GPSLatitude", "-GPSLongitude", folder})
                                 .output;
  std::vector<GeoPoint> positions;
  // Each turn takes the text up to the next newline and continues behind it. Text after the last
  // newline would be ignored, and empty output gives an empty list.
  for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = output.substr(start, end - start);
    const size_t tab = line.find('\t');
    // A field that does not parse becomes 0, so a photo without a position still takes its place
    // in the list and fails the comparison instead of shifting the rows behind it.
    positions.push_back({ParseNumber(line.substr(0, tab)).value_or(0),
                         ParseNumber(line.substr(tab + 1)).value_or(0)});
  }
  return positions;
}

// The tolerance of 1e-5 degrees is about one metre of latitude. EXIF keeps degrees, minutes and
// seconds as fractions, so a position read back need not equal the written one to the last digit.
MATCHER_P(IsNear, expected, "") {
  return std::abs(arg.latitude - expected.latitude) < 1e-5 &&
         std::abs(arg.longitude - expected.longitude) < 1e-5;
}

// Where the computer is, how it writes, and where the trip went.
struct Surroundings {
  // Becomes the test's name and the ending of its screenshots, so it has to be unique and made of
  // letters and digits.
  const char* name;
  const char* zone;               // TZ
  ZoneOffset clock_zone;          // of that zone, on the test clock's day and on the trip's
  const char* locale;             // of the C library and of the regional formats; empty: C
  // Negative where the camera runs behind UTC: at -3, a photo taken at 06:10 UTC carries 03:10.
  int camera_hours;               // how far the camera runs ahead of UTC
  std::optional<GeoPoint> start;  // of a track of one summer morning; none: the sample's second day
};

// The empty start selects the sample track, and the empty locale leaves the C library's locale
// alone.
const Surroundings kAtHome = {"Utc", "UTC", {}, "", 8, {}};

// Three photos of a track, taken by a camera whose clock runs some hours ahead of UTC.
class PhotosInWindow : public testing::Test {
 protected:
  // Its assertion returns from this function alone, so a test whose surroundings name a locale has
  // to wrap the call in ASSERT_NO_FATAL_FAILURE; otherwise it would go on without an app.
  void Prepare(const Surroundings& where) {
    where_ = where;
    // Copied before setenv, because the pointer from getenv may go stale once the environment
    // changes.
    if (const char* zone = std::getenv("TZ")) zone_before_ = zone;
    ::setenv("TZ", where.zone, 1);
    ::tzset();
    // A locale that is not installed fails here; carrying on in the C locale would let the comma
    // case pass without testing a comma.
    if (*where.locale != '\0') {
      const std::string name = std::string(where.locale) + ".UTF-8";
      ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr) << name << " is not installed";
    }
    // Built after the zone and the locale are in place, so that the app's start-up already meets
    // them. professional_ is read here, and setting it later has no effect.
    app_ = std::make_unique<RunningApp>(AppSetup{
        .formats = *where.locale ? RegionalFormats::OfLocale(where.locale) : RegionalFormats(),
        .settings = "[Generate]\nCheck6=1\n",  // the icon chooser wants the advanced settings
        .professional = professional_});
    app_->clock.zone = where.clock_zone;

    std::vector<DateTime> taken;
    if (where.start) {
      // Time and position are taken from the same grid rows, so each expected place is a point of
      // the track itself and needs no interpolation.
      const TrackBuilder builder = TrackBuilder()
                                       .Start({2024, 7, 14, 6, 0, 0}, *where.start)
                                       .Walk(360, 10, {0.0005, 0.0007});
      track_ = app_->folder.Write("logger/trip.pvx", builder.bytes());
      const TrackGrid points = TrackGridOf(builder);
      for (const size_t row : {60, 180, 300}) {
        taken.push_back(points.at(row).utc);
        expected_.push_back(points.at(row).position);
      }
    } else {
      track_ = kSample;
      // Moments of the sample's second day, in UTC, in the same order as the positions below them.
      taken = {*MakeDateTime({2024, 5, 5, 0, 56, 30}), *MakeDateTime({2024, 5, 5, 1, 49, 30}),
               *MakeDateTime({2024, 5, 5, 2, 51, 20})};
      expected_ = {{25.1313055555556, 121.740652777778},
                   {25.1092916666667, 121.844672222222},
                   {25.0435027777778, 121.75815}};
    }
    for (const DateTime utc : taken) {
      utc_.push_back(utc);
      // The photo gets the camera's own reading, with no word of its zone: 00:56:30 UTC on a
      // camera 8 hours ahead is written as 2024:05:05 08:56:30. The app can place the photo only
      // after the same 8 hours have been set.
      const CivilTime camera = ToCivil(utc + std::chrono::hours(where.camera_hours));
      const std::string time =
          fmt::format("{:04}:{:02}:{:02} {:02}:{:02}:{:02}", camera.year, camera.month, camera.day,
                      camera.hour, camera.minute, camera.second);
      // The size is read before the push, so the names run IMG_1, IMG_2, IMG_3. Name order is
      // thereby also the order of capture, which lets Positions be compared with expected_ index
      // by index.
      photos_.push_back(
          app_->folder.Write("photos/IMG_" + std::to_string(photos_.size() + 1) + ".JPG",
                             MakeJpeg({.capture_time = time})));
    }
  }

  // The app goes first, while its zone and locale still hold. Both are process-wide and would
  // otherwise leak into the next test; a TZ that was unset before is removed again, not set to an
  // empty text.
  void TearDown() override {
    app_.reset();
    std::setlocale(LC_ALL, "C");
    if (zone_before_) {
      ::setenv("TZ", zone_before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  // Queues the answer to each file dialog before the command that opens it. The track goes first,
  // since the photos are matched against it as they are opened.
  void OpenTrackAndPhotos() {
    app().prompts.chosen_files = {{track_}};
    // The sample's second day.
    if (!where_.start)
      app().WhenShown("TForm16", [](QWidget& chooser) { ChooseTrackRow(chooser, 1); });
    // For the sample, this click brings up the track chooser, so its handler has to be registered
    // by now. Row 1 is the second track, as rows count from 0.
    app().Click("SpeedButton14");
    app().prompts.chosen_files = {photos_};
    app().Trigger("BitBtn5");
  }

  // Steps the Hour field of the Time page until the offset is the camera's.
  void SetTheCameraClock() {
    // The steps are relative: 8 clicks one way for +8, 3 the other way for -3. It reaches the
    // camera's offset only when starting from zero, and a second call would double it.
    for (int i = 0; i < std::abs(where_.camera_hours); ++i) {
      app().Click(where_.camera_hours > 0 ? "suiArrowButton7" : "suiArrowButton8");
    }
  }

  // Opens the track and the photos, sets the camera clock and matches again, answering No to the
  // questions on the way.
  void StartWithMatchedPhotos() {
    // The first No answers the question raised while nothing matches yet, the second the offer to
    // save positions. The photos are thus placed in the workspace while their files stay untagged.
    app().Start();
    app().prompts.answers = {false};
    OpenTrackAndPhotos();
    SetTheCameraClock();
    app().prompts.answers = {false};
    app().Click("BitBtn25");
  }

  // Rows count from 0, so row 1 is IMG_2. The assertions leave only this helper, hence the
  // ASSERT_NO_FATAL_FAILURE around its calls.
  void ShowPhoto(int row) {
    auto& grid = app().Find<QTableView>("StringGrid2");
    ASSERT_TRUE(grid.isVisible());
    DoubleClickCell(grid, row, 1);
    ASSERT_TRUE(app().Find("Comment").isVisible());
  }

  RunningApp& app() { return *app_; }
  // All three photos lie in one folder, so the first one speaks for them; it needs Prepare to have
  // run.
  fs::path folder() const { return photos_[0].parent_path(); }

  Surroundings where_;
  // A derived fixture changes this before calling Prepare, which passes it to the app.
  bool professional_ = false;
  // Null until Prepare, and reset in TearDown before the zone and locale are restored.
  std::unique_ptr<RunningApp> app_;
  fs::path track_;
  // Runs parallel to utc_ and expected_: index i in all three is the same photo. The paths are
  // those first written, so a rename in the app does not show here.
  std::vector<fs::path> photos_;
  std::vector<DateTime> utc_;  // when each photo was taken
  std::vector<GeoPoint> expected_;

 private:
  // Empty when TZ was not set before the test.
  std::optional<std::string> zone_before_;
};

// Joins the fixture with the parameter, which the tests pass on to Prepare themselves.
class PhotoRoad : public PhotosInWindow, public testing::WithParamInterface<Surroundings> {};

// Two runs of the app share one set of folders. The first sets, matches, saves and comments; the
// second repeats only the opening, so whatever it shows beyond that was read back from disk.
TEST_P(PhotoRoad, TheClockIsSetMatchedSavedAndAllOfItLastsIntoTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(Prepare(GetParam()));
  app().Start();
  app().prompts.answers = {false};  // no photos at once
  OpenTrackAndPhotos();
  // With no offset set, the camera's readings count as UTC and lie camera_hours away from the
  // track, so not one photo finds its point.
  EXPECT_THAT(app().prompts.messages,
              ElementsAre("All Photos combine nothing, Please Check Camera Time !"));
  EXPECT_TRUE(WaitFor([&] { return app().Find("TimeCorrect").isVisible(); }));
  Screenshot(app().window(), std::string("time_page_") + where_.name);

  // Eight steps take the Hour field from 12 to 20, and three steps back take it to 9. The 24 added
  // in the check below keeps the remainder from turning negative for larger offsets behind UTC.
  SetTheCameraClock();
  EXPECT_EQ(app().workspace().camera_offset.hour, where_.camera_hours);
  // The offset is stored beside the photos without a separate save. The line end is part of the
  // match, so Hour=2 cannot be satisfied by Hour=20.
  EXPECT_THAT(ReadFile(folder() / "Photo_Time_Interval.ini"),
              HasSubstr("Hour=" + std::to_string(where_.camera_hours) + "\r\n"));
  // The test clock stands at 12:00 UTC, whatever the computer's zone.
  EXPECT_EQ(app().Find<QLineEdit>("Hour").text().toInt(), (12 + where_.camera_hours + 24) % 24);
  // Cleared so that the check after this second matching sees its messages alone.
  app().prompts.messages.clear();
  app().prompts.answers = {true};  // save the positions
  app().Click("BitBtn25");
  EXPECT_THAT(app().prompts.messages, ElementsAre("Save Geotagging Location tags"));
  // The track itself keeps UTC; the label adds the camera's offset to it and follows the regional
  // date format.
  const DateTime track_start = app().workspace().trip.track.value().points.front().utc;
  EXPECT_EQ(
      app().Find<QLabel>("Label_start").text().toStdString(),
      app().workspace().formats.DateAndTime(track_start + std::chrono::hours(where_.camera_hours)));
  // Read by a separate program, so an error shared by the app's own EXIF writer and reader would
  // still show.
  EXPECT_THAT(Positions(folder()),
              ElementsAre(IsNear(expected_[0]), IsNear(expected_[1]), IsNear(expected_[2])));

  ASSERT_NO_FATAL_FAILURE(ShowPhoto(1));
  auto& memo = app().Find<QTextEdit>("Memo2");
  memo.setFocus();
  // The plain comment box takes the tags as ordinary characters. They have to come back unchanged
  // in the second run, although the comment passes through an HTML page in between.
  QTest::keyClicks(&memo, "Harbour <b>at noon</b>");
  app().Click("Save_comment");
  app().Trigger("suiButton12");
  app().Click("N3");
  app().Click("suiButton10");
  Screenshot(app().window(), std::string("comment_page_") + where_.name);
  // This page gives the moment in UTC, unlike the track label above, which shows the camera's
  // time.
  const std::string tag_page = ReadFile(TagPagePath(photos_[1]));
  EXPECT_THAT(tag_page, HasSubstr("GPS_DateTime</td>          <td>&nbsp;<b>" +
                                  app().workspace().formats.DateAndTime(utc_[1]) + "</b>"));
  // Demands a decimal point and six digits even in the locale with a comma, since a comma would
  // break the numbers in the link.
  EXPECT_THAT(tag_page, testing::ContainsRegex("Lat=-?[0-9]+\\.[0-9]{6}&Lon=-?[0-9]+\\.[0-9]{6}&"));
  app().Close();

  // Starting the same RunningApp again keeps its folders but begins a new run of the program.
  app().Start();
  // Checked before the photos are opened again, so the offset has to come with the start itself.
  EXPECT_EQ(app().workspace().camera_offset.hour, where_.camera_hours);
  app().prompts.messages.clear();
  app().prompts.answers = {false, false};
  OpenTrackAndPhotos();
  // The complaint about the camera time does not return: the stored offset lets the photos match
  // at once, without SetTheCameraClock.
  EXPECT_THAT(app().prompts.messages, testing::IsEmpty());
  const PhotoGrid& listed = app().workspace().trip.photos;
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[1].description, "Harbour <b>at noon</b>");
  EXPECT_EQ(listed[1].pic_class, 3);
  // A photo that was not classed stays without a class, which differs from having some default
  // one.
  EXPECT_EQ(listed[0].pic_class, std::nullopt);
  for (size_t i = 0; i < listed.size(); ++i) {
    // Has to stop the test on failure, because the next line dereferences the position.
    ASSERT_TRUE(listed[i].position) << i;
    EXPECT_THAT(*listed[i].position, IsNear(expected_[i])) << i;
  }
}

// Each set adds its own difficulty to the plain one: a zone with summer time, a locale that writes
// a decimal comma, and negative coordinates together with a camera behind UTC. The lambda turns
// the name field into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Anywhere, PhotoRoad,
    testing::Values(
        kAtHome,
        Surroundings{
            "BerlinInSummer", "Europe/Berlin", {60min, 60min}, "", 2, GeoPoint{52.51, 13.37}},
        Surroundings{"CommaLocale", "UTC", {}, "de_DE", 8, GeoPoint{24.77, 121.01}},
        Surroundings{"SouthAndWest",
                     "America/Argentina/Buenos_Aires",
                     {-180min, 0min},
                     "",
                     -3,
                     GeoPoint{-34.61, -58.38}}),
    [](const testing::TestParamInfo<Surroundings>& info) { return info.param.name; });

// A single click in the list moves the current row; the Comment tab stays with the photo it shows.
TEST_F(PhotosInWindow, CommentTabCommandsActOnTheShownPhoto) {
  ASSERT_NO_FATAL_FAILURE(Prepare(kAtHome));
  StartWithMatchedPhotos();
  ASSERT_NO_FATAL_FAILURE(ShowPhoto(1));
  // Sets the list and the Comment tab apart: row 2 is current while photo 1 is still shown. The
  // assertion below confirms it, because with both on one photo the test would prove nothing.
  app().Find<QTableView>("StringGrid2").selectRow(2);
  ASSERT_EQ(app().window().context().photos.current_row(), 2u);

  auto& memo = app().Find<QTextEdit>("Memo2");
  memo.setFocus();
  QTest::keyClicks(&memo, "shown");
  app().Click("Save_comment");
  app().Find<QLineEdit>("Renametext").setText("renamed");
  app().Click("Re_name");
  // A reference to the live list, so it already reflects the saved comment and the new name.
  const PhotoGrid& listed = app().workspace().trip.photos;
  EXPECT_EQ(listed[1].description, "shown");
  // Only the stem was typed; the extension, with its capitals, is kept from the old name.
  EXPECT_EQ(listed[1].file.filename(), "renamed.JPG");
  EXPECT_EQ(listed[2].description, "");
  EXPECT_EQ(listed[2].file, photos_[2]);
  // No tag page may appear for the photo that is merely selected.
  EXPECT_FALSE(FileExists(TagPagePath(photos_[2])));
}

// W, S and Delete work on the list whatever the menu offers; the menu hides what an unplaced photo
// cannot do.
TEST_F(PhotosInWindow, TheListsKeysAndMenuFollowTheCurrentPhoto) {
  ASSERT_NO_FATAL_FAILURE(Prepare(kAtHome));
  StartWithMatchedPhotos();
  auto& grid = app().Find<QTableView>("StringGrid2");
  const PhotoGrid& listed = app().workspace().trip.photos;
  const PhotoSelection& selection = app().window().context().photos;
  // Reads the live list anew at each call, so the order after every key press can be compared.
  const auto names = [&] {
    std::vector<std::string> names;
    for (const Photo& photo : listed) names.push_back(photo.file.filename());
    return names;
  };
  auto& menu = app().Find<QMenu>("PopupMenu2");
  // Popping the menu up makes it announce that it is about to show, the moment to set which items
  // are visible. popup returns at once, where exec would wait for a choice.
  const auto offered = [&](const char* item) {
    menu.popup({});
    menu.hide();
    return app().Find<QAction>(item).isVisible();
  };

  grid.setFocus();
  grid.selectRow(0);
  // S swaps the current photo with the next one, and the selection moves along from row 0 to row
  // 1. That is why the same key pressed again below carries IMG_1 further.
  QTest::keyClick(&grid, Qt::Key_S);
  EXPECT_THAT(names(), ElementsAre("IMG_2.JPG", "IMG_1.JPG", "IMG_3.JPG"));
  EXPECT_EQ(selection.current_row(), 1u);
  EXPECT_TRUE(app().workspace().trip.photo_list_edited);
  QTest::keyClick(&grid, Qt::Key_S);
  QTest::keyClick(&grid, Qt::Key_S);  // already the last
  // The first S takes IMG_1 from row 1 to row 2; the second finds no row below it and changes
  // nothing.
  EXPECT_THAT(names(), ElementsAre("IMG_2.JPG", "IMG_3.JPG", "IMG_1.JPG"));
  EXPECT_TRUE(offered("UpOne") && offered("DownOne") && offered("DeleteSelect1"));

  // Written straight into the workspace, so Refresh is needed for the window to take notice. Row 2
  // is the current one and holds IMG_1.
  app().workspace().trip.photos[2].position_state = PositionState::kUnplaced;
  app().window().context().Refresh();
  EXPECT_FALSE(offered("UpOne") || offered("DownOne") || offered("DeleteSelect1"));
  EXPECT_TRUE(offered("Delete1"));
  // The item is hidden, yet the key still moves the unplaced photo up from row 2 to row 1.
  QTest::keyClick(&grid, Qt::Key_W);
  EXPECT_THAT(names(), ElementsAre("IMG_2.JPG", "IMG_1.JPG", "IMG_3.JPG"));
  EXPECT_EQ(selection.current_row(), 1u);

  grid.selectRow(2);
  // Row 2 holds IMG_3 by now. With it gone the row no longer exists, so the selection falls back
  // to row 1.
  QTest::keyClick(&grid, Qt::Key_Delete);
  EXPECT_THAT(names(), ElementsAre("IMG_2.JPG", "IMG_1.JPG"));
  EXPECT_EQ(selection.current_row(), 1u);  // the new last photo
  EXPECT_TRUE(FileExists(photos_[2]));     // the list forgets it; the file stays
}

// Photos inserted from another folder leave the offset with the folder that it was loaded from.
TEST_F(PhotosInWindow, InsertedPhotosTakeTheirFolderOnlyForTheNextDialog) {
  ASSERT_NO_FATAL_FAILURE(Prepare(kAtHome));
  // Three hours, unlike the camera's eight, so that an offset wrongly taken over from this folder
  // would show.
  const std::string other_offset =
      "[Time]\r\nYear=0\r\nMonth=0\r\nDay=0\r\nHour=3\r\nMinute=0\r\nSecond=0\r\n";
  app().folder.Write("more/Photo_Time_Interval.ini", other_offset);
  // With the camera 8 hours ahead, 09:50:00 is 01:50:00 UTC, half a minute after the second photo.
  // The folder's own 3 hours would make it 06:50:00.
  const fs::path more =
      app().folder.Write("more/IMG_9.JPG", MakeJpeg({.capture_time = "2024:05:05 09:50:00"}));
  StartWithMatchedPhotos();

  app().prompts.messages.clear();
  app().Find<QTableView>("StringGrid2").selectRow(1);
  auto& menu = app().Find<QMenu>("PopupMenu2");
  // Showing the menu first brings its items up to date for the selected row.
  menu.popup({});
  menu.hide();
  ASSERT_TRUE(app().Find<QAction>("DeleteSelect1").isVisible());
  app().prompts.chosen_files = {{more}};
  // This action inserts, whatever its name suggests: three photos become four, and the new one
  // stands right behind the selected row 1.
  app().Trigger("DeleteSelect1");
  ASSERT_EQ(app().workspace().trip.photos.size(), 4u);
  EXPECT_EQ(app().workspace().trip.photos[2].file, more);
  // Joining an empty name adds the closing separator that the stored folder carries.
  EXPECT_EQ(app().workspace().settings.ReadText("File", "LastPhotoPath"),
            (more.parent_path() / "").native());

  app().window().ShowPage(MainPage::kTimeCorrect);
  // One step from 8 leads to 9. Had the insertion brought in the other folder's offset, the result
  // would be 4.
  app().Click("suiArrowButton7");
  EXPECT_EQ(app().workspace().camera_offset.hour, 9);
  EXPECT_THAT(ReadFile(folder() / "Photo_Time_Interval.ini"), HasSubstr("Hour=9\r\n"));
  // Compared whole, so even rewriting the file with other contents would fail.
  EXPECT_EQ(ReadFile(more.parent_path() / "Photo_Time_Interval.ini"), other_offset);
  EXPECT_THAT(app().prompts.messages, testing::IsEmpty());
}

// The editor of formatted comments, as the professional mode shows it.
class CommentEditing : public PhotosInWindow {
 protected:
  void SetUp() override {
    // Has to precede Prepare, which hands the mode to the app.
    professional_ = true;
    // These surroundings name no locale, so the assertion inside is not reached and needs no
    // wrapping.
    Prepare(kAtHome);
    StartWithMatchedPhotos();
  }

  // Opens the editor on the shown photo, has `edit` act in it once its comment has loaded, and
  // returns when it has closed.
  void Edit(const std::function<void(QWidget& editor, QWidget& text)>& edit) {
    // An assertion that fails in the handler leaves only the handler. The flag shows whether it
    // got as far as calling edit, and also whether the editor appeared at all.
    bool acted = false;
    app().WhenShown("Form3", [&](QWidget& editor) {
      // The save button is enabled once the comment has loaded; typing before that could be lost.
      ASSERT_TRUE(WaitFor([&] { return Find(editor, "BitBtn3").isEnabled(); }));
      // A web view hands keyboard and mouse input to its focus proxy, so synthetic events have to
      // be sent to that widget and not to the view.
      QWidget& text = *Find(editor, "CppWebBrowser1").findChild<QWebEngineView*>()->focusProxy();
      edit(editor, text);
      acted = true;
    });
    app().Click("HTML_edit");
    EXPECT_TRUE(acted);
    EXPECT_EQ(ShownWindow("Form3"), nullptr);
  }

  // A script's value as text, in the editor's own world.
  static QString Evaluate(HtmlEditorView& view, const QString& script) {
    // The engine answers later through the callback, so this stays empty until then and WaitFor
    // has something to watch. The script has to be a single expression; String turns a boolean
    // into the text true or false.
    std::optional<QString> value;
    view.engine_view().page()->runJavaScript(
        "String(" + script + ")", QWebEngineScript::ApplicationWorld,
        [&](const QVariant& answer) { value = answer.toString(); });
    EXPECT_TRUE(WaitFor([&] { return value.has_value(); }));
    return value.value_or("");
  }

  // The HTML is the engine's own rendering of the page, with lower-case tags and quoted
  // attributes. It therefore differs in spelling from the stored comment, and the tests expect
  // each form in its place.
  std::string Preview() {
    auto& preview = app().Find<WebView>("CppWebBrowser5");
    std::optional<QString> html;
    preview.engine_view().page()->toHtml([&](const QString& text) { html = text; });
    EXPECT_TRUE(WaitFor([&] { return html.has_value(); }));
    return html.value_or("").toStdString();
  }
};

TEST_F(CommentEditing, BoldColourLinkAndChineseAreSavedShownAndKept) {
  ASSERT_NO_FATAL_FAILURE(ShowPhoto(1));
  // Drops the questions left over from matching, so the check after the editor concerns the editor
  // alone.
  app().prompts.questions.clear();
  Edit([&](QWidget& editor, QWidget& text) {
    EXPECT_EQ(Find<QComboBox>(editor, "cb_FontSize").currentText(), "3");
    EXPECT_EQ(Find<QComboBox>(editor, "cb_Font").currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(editor, "cb_color").currentText(), "Money Green");
    EXPECT_EQ(editor.windowTitle(), "Comment Edit");
    EXPECT_EQ(editor.windowIconText(), "Html 編輯器");
    Screenshot(editor, "comment_editor");
    auto& view = static_cast<HtmlEditorView&>(Find(editor, "CppWebBrowser1"));
    // Edits reach the page asynchronously. Waiting for each one to appear before the next step
    // keeps later input from overtaking it.
    const auto shows = [&](const char* part) {
      return WaitFor([&] { return Evaluate(view, "document.body.innerHTML").contains(part); });
    };
    editor.activateWindow();
    QTest::mouseClick(&text, Qt::LeftButton, {}, {40, 20});
    // Keys sent before the page has the focus would be lost.
    ASSERT_TRUE(WaitFor([&] { return Evaluate(view, "document.hasFocus()") == "true"; }));
    QTest::keyClicks(&text, "Harbour ");
    ASSERT_TRUE(shows("Harbour"));
    // Chinese text normally arrives as a committed string from an input method and not as key
    // presses, so it is sent that way.
    QInputMethodEvent chinese;
    chinese.setCommitString("港口夜景");
    QApplication::sendEvent(&text, &chinese);
    ASSERT_TRUE(shows("港口夜景"));
    // Bold, colour and link act on the selection, so the page has to report it before the first
    // button is clicked.
    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(
        WaitFor([&] { return Evaluate(view, "getSelection().toString()").contains("港口"); }));
    Click(editor, "suiButton1");
    ASSERT_TRUE(shows("<b>"));
    auto& color = Find<QComboBox>(editor, "cb_color");
    color.setCurrentIndex(color.findText("Red"));
    // Setting the index in code does not emit activated, which Qt reserves for a choice by the
    // user, so it is emitted here by hand.
    Q_EMIT color.activated(color.currentIndex());
    ASSERT_TRUE(shows("#ff0000"));
    // Registered before the click that opens the dialog. The ampersand in the address is there to
    // be escaped: it has to appear as &amp; in the HTML.
    app().WhenShown("HyperlinkDialog", [](QWidget& dialog) {
      auto& ask = static_cast<QInputDialog&>(dialog);
      ask.setTextValue("http://127.0.0.1:9/harbour?a=1&b=2");
      ask.accept();
    });
    Click(editor, "suiButton13");
    ASSERT_TRUE(shows("<a href"));
    Screenshot(editor, "comment_editor_edited");
    Click(editor, "BitBtn3");
  });
  // Leaving by the save button asks nothing, unlike closing the window.
  EXPECT_THAT(app().prompts.questions, testing::IsEmpty());

  const std::string comment = app().workspace().trip.photos[1].description;
  // The stored form has upper-case tags and an unquoted target, while the preview below shows the
  // engine's own spelling of the same content.
  EXPECT_THAT(comment, HasSubstr("<B>"));
  EXPECT_THAT(comment, HasSubstr("color=\"#ff0000\""));
  EXPECT_THAT(comment,
              HasSubstr("<A href=\"http://127.0.0.1:9/harbour?a=1&amp;b=2\" target=_blank>"));
  EXPECT_THAT(comment, HasSubstr("Harbour 港口夜景"));
  EXPECT_THAT(comment, Not(HasSubstr("<P>")));
  // The preview file wraps the comment in an element whose plaintext setting lets each paragraph
  // take its direction from its own characters.
  EXPECT_EQ(ReadFile(app().folders.program / "comment.html"),
            "<div style=unicode-bidi:plaintext>" + comment + "</div>");
  ASSERT_TRUE(WaitFor([&] { return Preview().find("港口夜景") != std::string::npos; }));
  EXPECT_THAT(Preview(),
              HasSubstr("<a href=\"http://127.0.0.1:9/harbour?a=1&amp;b=2\" target=\"_blank\">"));
  Screenshot(app().window(), "comment_page_professional");

  app().Click("SpeedButton16");  // the trip's pages, written anew
  {
    // The inner block ends the page before the app is closed and started again.
    TestPage page(app().workspace().trip.pages.main_page);
    page.Click(page.CentreOf("#pic2"));
    ASSERT_TRUE(WaitFor([&] { return !page.Map().info_windows.empty(); }));
    const std::string info = page.Map().info_windows.front().html;
    EXPECT_THAT(info, HasSubstr("港口夜景"));
    // Either nesting of colour and bold looks the same, so both are accepted.
    EXPECT_THAT(info,
                testing::ContainsRegex("<font color=\"#ff0000\"><b>|<b><font color=\"#ff0000\">"));
    EXPECT_THAT(info, HasSubstr("href=\"http://127.0.0.1:9/harbour?a=1&amp;b=2\""));
    EXPECT_THAT(page.Faults(), testing::IsEmpty());
  }
  app().Close();

  app().Start();
  app().prompts.answers = {false, false};
  OpenTrackAndPhotos();
  // Read back from its tag page, the comment is what every page shows of it.
  EXPECT_EQ(app().workspace().trip.photos[1].description,
            R"(<b><font color="#ff0000"><a href="http://127.0.0.1:9/harbour?a=1&amp;b=2")"
            R"( target="_blank">Harbour 港口夜景</a></font></b>)");
}

TEST_F(CommentEditing, ClosingAsksOnceAndOnlyYesStoresThisPhotosText) {
  const PhotoGrid& photos = app().workspace().trip.photos;
  // Returns a handler for Edit. The short wait gives the page time to take in the keys before the
  // window is closed.
  const auto type_and_close = [](const char* typed) {
    return [typed](QWidget& editor, QWidget& text) {
      editor.activateWindow();
      QTest::mouseClick(&text, Qt::LeftButton, {}, {40, 20});
      QTest::keyClicks(&text, typed);
      QTest::qWait(100);
      editor.close();
    };
  };
  ASSERT_NO_FATAL_FAILURE(ShowPhoto(0));
  app().prompts.questions.clear();
  app().prompts.answers = {false};
  // No leaves the description empty, so the second editing starts from nothing and its result
  // holds kept alone.
  Edit(type_and_close("dropped"));
  EXPECT_EQ(photos[0].description, "");
  app().prompts.answers = {true};
  Edit(type_and_close("kept"));
  EXPECT_EQ(photos[0].description, "<BODY>kept</BODY>");
  // One question for each closing, in order: the No first, then the Yes.
  EXPECT_THAT(app().prompts.questions, ElementsAre("Save File?", "Save File?"));
  EXPECT_EQ(ReadFile(app().folders.program / "comment.html"),
            "<div style=unicode-bidi:plaintext><BODY>kept</BODY></div>");

  ASSERT_NO_FATAL_FAILURE(ShowPhoto(2));
  // Saving an untouched, empty comment still stores an empty body, and the count below stays at
  // two because this button asks nothing.
  Edit([](QWidget& editor, QWidget&) { Click(editor, "BitBtn3"); });
  EXPECT_EQ(photos[2].description, "<BODY></BODY>");
  EXPECT_EQ(app().prompts.questions.size(), 2u);
}

// The window's hidden preview command shows the stored comment as it is, and its hidden page
// command shows a chosen page in the map.
TEST_F(CommentEditing, HiddenPreviewAndPageCommands) {
  ASSERT_NO_FATAL_FAILURE(ShowPhoto(1));
  // Put directly into the workspace, past the editor, so that the preview command itself has to
  // bring it to the file, the text box and the view.
  app().workspace().trip.photos[1].description = "<BODY><B>港</B></BODY>";
  app().Trigger("cppweb_comment");
  EXPECT_EQ(ReadFile(app().folders.program / "comment.html"),
            "<div style=unicode-bidi:plaintext><BODY><B>港</B></BODY></div>");
  EXPECT_EQ(app().Find<QTextEdit>("Memo2").toPlainText().toStdString(), "<BODY><B>港</B></BODY>");
  ASSERT_TRUE(WaitFor([&] { return Preview().find("<b>港</b>") != std::string::npos; }));

  // The space in the name checks that the path survives on its way into the map view.
  const auto page = app().folder.Write("chosen page.html", "<p>chosen</p>\r\n");
  app().prompts.chosen_files = {{page}};
  app().Trigger("direct_run_html");
  EXPECT_EQ(app().prompts.file_choices.back().filter, "html files (*.html)|*.html");
  EXPECT_TRUE(WaitFor([&] { return app().window().map().file() == page; }));
}

// The commands that no button shows, as the window names them. The justification commands name
// the side that they do not take.
TEST_F(CommentEditing, HiddenCommandsActOnTheEditedText) {
  ASSERT_NO_FATAL_FAILURE(ShowPhoto(0));
  // Set before the editor opens, since the editor loads the comment as it opens.
  app().workspace().trip.photos[0].description = "<P>aligned</P>";
  Edit([&](QWidget& editor, QWidget&) {
    auto& view = static_cast<HtmlEditorView&>(Find<QWidget>(editor, "CppWebBrowser1"));
    // Asks the editor for the text as it would be stored. A capture without a result becomes an
    // empty text, because the wait ends only when body holds a value.
    const auto captured = [&] {
      std::optional<std::string> body;
      view.Capture([&](std::optional<std::string> got) { body = got.value_or(""); });
      EXPECT_TRUE(WaitFor([&] { return body.has_value(); }));
      return body.value_or("");
    };
    // Selecting all before the comment has arrived would select nothing.
    ASSERT_TRUE(WaitFor([&] { return captured().find("aligned") != std::string::npos; }));
    // The order matters: center, left, right, center, right. Each expected alignment differs from
    // the one before it, so finding it proves that this command acted and not its predecessor.
    for (const auto& [command, written] :
         {std::pair("suiButton5", "TEXT-ALIGN: center"), std::pair("tb_JRight", "TEXT-ALIGN: left"),
          std::pair("suiButton6", "TEXT-ALIGN: right"),
          std::pair("tb_JCenter", "TEXT-ALIGN: center"),
          std::pair("tb_JLeft", "TEXT-ALIGN: right")}) {
      // The page takes a command only once it has the focus, which comes late on a busy machine;
      // each of these commands may be given twice.
      EXPECT_TRUE(WaitFor([&] {
        view.engine_view().page()->triggerAction(QWebEnginePage::SelectAll);
        Find<QAction>(editor, command).trigger();
        return captured().find(written) != std::string::npos;
      })) << command;
    }
    // Given once and outside the retry, because bold is a toggle and a second command would take
    // it off again. The text is still selected from the last alignment.
    Find<QAction>(editor, "tb_Bold").trigger();
    EXPECT_TRUE(WaitFor([&] { return captured().find("<B>aligned</B>") != std::string::npos; }));
    Click(editor, "BitBtn3");
  });
  EXPECT_THAT(app().workspace().trip.photos[0].description, HasSubstr("<B>aligned</B>"));
}

}  // namespace
}  // namespace velarion
