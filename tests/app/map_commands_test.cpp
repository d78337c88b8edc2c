/*
 * Drives the whole application by widget name and checks what reaches the map page, the photo
 * list, the photo files and the logo slot. The fixture writes a track and three photos to disk and
 * queues their paths in app.prompts before it triggers the command that asks for them. Tests then
 * read results back through Page() and Listed(). A failed ASSERT leaves only the helper it stands
 * in, so the tests wrap StartWithTrip and OpenTrack in ASSERT_NO_FATAL_FAILURE to stop there too.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "exif/photo_properties.h"
#include "support/jpeg_builder.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MapCommands : public testing::Test {
 protected:
  void OpenTrack() {
    app.prompts.chosen_files.push_back({track});
    app.Trigger("BitBtn1");
    ASSERT_TRUE(Page().WaitUntilMapIsDrawn());
  }

  void StartWithTrip() {
    app.Start();
    OpenTrack();
    app.prompts.chosen_files.push_back(photos);
    app.Trigger("BitBtn5");
    app.Click("SpeedButton2");  // the unplaced photo has brought up the time page
    ASSERT_TRUE(Page().WaitUntilMapIsDrawn());
    // Of the three photos only a.jpg and b.jpg get a place, so list row 1 is the first marker and
    // row 2 the second.
    ASSERT_THAT(Page().Map().MarkersWith("GIS3.png"), SizeIs(2));
  }

  void ChooseFromMenu(int row, const char* item) {
    app.Find<QTableView>("StringGrid2").selectRow(row);
    // QMenu emits aboutToShow as it pops up, so whatever hangs on that signal has run before the
    // item's visibility is read.
    auto& menu = app.Find<QMenu>("PopupMenu2");
    menu.popup({});
    menu.hide();
    ASSERT_TRUE(app.Find<QAction>(item).isVisible()) << item;
    app.Trigger(item);
  }

  std::filesystem::path Photo(const std::string& name, const std::string& time) {
    return app.folder.Write("photos/" + name, MakeJpeg({.size = {320, 240}, .capture_time = time}));
  }

  PageProbe Page() { return PageProbe(app.window().map()); }
  // Refers to the live list, so a value needed for a later comparison has to be copied out first.
  const PhotoGrid& Listed() { return app.workspace().trip.photos; }

  // Must stay declared before track and photos: members are initialised in this order, and both
  // initialisers write into app.folder.
  RunningApp app{{.professional = true}};
  const std::filesystem::path track =
      app.folder.Write("trip.pvx", TrackBuilder().Start().Walk(60, 10, {0.001, 0.001}).bytes());
  // The first was taken long before the track, so rows and markers are numbered apart.
  const std::vector<std::filesystem::path> photos = {Photo("early.jpg", "2024:04:01 08:00:00"),
                                                     Photo("a.jpg", "2024:05:01 08:02:00"),
                                                     Photo("b.jpg", "2024:05:01 08:06:00")};
};

TEST_F(MapCommands, ADraggedMarkerEndsInItsOwnPhotoAndSurvivesARestart) {
  ASSERT_NO_FATAL_FAILURE(StartWithTrip());
  const GeoPoint unmoved = *Listed()[2].position;
  ChooseFromMenu(1, "DragStart");
  PageProbe page = Page();
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  ASSERT_THAT(page.Map().MarkersWith("GIS.png"), ElementsAre(*Listed()[1].position));

  const QPoint grip = page.CentreOf(".leaflet-marker-draggable img");
  // 90 pixels to the right and 20 up, so the longitude has to grow.
  page.Drag(grip, grip + QPoint(90, -20));
  ASSERT_TRUE(page.WaitUntil("ADDX.value"));
  const GeoPoint moved = page.Map().MarkersWith("GIS.png").at(0);
  EXPECT_GT(moved.longitude, Listed()[1].position->longitude + 0.001);
  Screenshot(app.window(), "drag");
  ChooseFromMenu(1, "DragEnd");
  // Row 2 is opened for dragging and closed without a move. A position left over from row 1 would
  // show up in its photo.
  ChooseFromMenu(2, "DragStart");
  ChooseFromMenu(2, "DragEnd");
  EXPECT_THAT(page.Faults(), IsEmpty());
  EXPECT_EQ(Listed()[2].position, unmoved);
  EXPECT_NEAR(ReadPhotoExif(photos[1]).longitude.value(), moved.longitude, 2e-6);

  app.Close();
  // The same files are opened again, so the first marker can stand at the moved place only if the
  // drag was stored. The tolerance of 2e-6 degrees is about 0.2 m.
  ASSERT_NO_FATAL_FAILURE(StartWithTrip());
  const GeoPoint shown = Page().Map().MarkersWith("GIS3.png")[0];
  EXPECT_NEAR(shown.latitude, moved.latitude, 2e-6);
  EXPECT_NEAR(shown.longitude, moved.longitude, 2e-6);
}

TEST_F(MapCommands, TheChosenVehicleAndMapTypeReachThePage) {
  app.Start().Click("SpeedButton22");
  EXPECT_FALSE(app.Find("GroupBox24").isVisible());
  ASSERT_NO_FATAL_FAILURE(OpenTrack());

  app.Click("SpeedButton22");
  app.Click("suiButton15");
  // Both halves have to be false: the box is closed, and choosing a vehicle does not count as an
  // edit of the photo list.
  EXPECT_FALSE(app.Find("GroupBox24").isVisible() || app.workspace().trip.photo_list_edited);
  app.Click("SpeedButton22");
  app.Click("NN2");
  Screenshot(app.window(), "vehicles");
  auto& box = app.Find<QScrollArea>("ScrollBox5");
  // An angle delta of -120 is one wheel notch downwards. It goes to the viewport, where a scroll
  // area receives its wheel events.
  QWheelEvent notch({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(box.viewport(), &notch);
  EXPECT_EQ(box.verticalScrollBar()->value(), 20);
  // Leaving by suiButton16 does not apply NN2, so the page still shows play0.png.
  app.Click("suiButton16");
  EXPECT_THAT(Page().Map().MarkersWith("Newpic/play0.png"), SizeIs(1));

  app.Click("SpeedButton22");
  // NN2 is not clicked again, yet play2.png appears: the earlier choice was kept and is applied
  // now.
  app.Click("suiButton15");
  app.Find<QComboBox>("ComboBox6").setCurrentIndex(3);
  EXPECT_THAT(Page().Map().MarkersWith("Newpic/play2.png"), SizeIs(1));
  EXPECT_EQ(Page().Map().type, "terrain");
  EXPECT_THAT(Page().Faults(), IsEmpty());
}

TEST_F(MapCommands, TheShownPhotoGetsTheChosenIcon) {
  ASSERT_NO_FATAL_FAILURE(StartWithTrip());
  app.Trigger("suiButton12");
  // With no photo shown there is nothing to give an icon to, and the box stays shut.
  EXPECT_FALSE(app.Find("GroupBox20").isVisible());

  app.window().context().photos.Show(1);
  app.Trigger("suiButton12");
  app.Click("N3");
  app.Click("suiButton10");
  EXPECT_EQ(Listed()[1].pic_class, 3);
}

TEST_F(MapCommands, TheLogoPageFillsAndClearsItsSlot) {
  app.Start().window().ShowPage(MainPage::kLogos);
  // A reference to the slot itself, so the checks below see each later change.
  const PersonalLogo& logo = app.workspace().personal_logos[0];
  app.prompts.chosen_files.push_back({photos[0]});
  app.Click("change_logo");
  QLineEdit* width = app.Find<QComboBox>("log1_width").lineEdit();
  width->clear();
  QTest::keyClicks(width, "150\r");
  app.Find<QLineEdit>("logo1url").setText("example.org");
  Screenshot(app.window(), "logos");

  // The source is 320 x 240, which in proportion would give a height of 112; 100 shows that the
  // width is set on its own.
  EXPECT_EQ(QImage(logo.picture.c_str()).size(), QSize(150, 100));
  EXPECT_EQ(logo.link, "example.org");
  app.Click("Button5");
  EXPECT_EQ(logo.picture, "");
  EXPECT_EQ(width->text(), "100");
  EXPECT_THAT(app.prompts.messages, IsEmpty());
}

}  // namespace
}  // namespace velarion
