#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "base/text.h"
#include "support/jpeg_builder.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(WebAlbum, StepsThroughThePageLinkTheTripToTheServicesAlbum) {
  RunningApp app({.professional = true});
  app.Start();
  app.prompts.chosen_files = {
      {app.folder.Write("walk.pvx", TrackBuilder().Start().Walk(90, 10, {0.001, 0.002}).bytes())}};
  app.WhenShown("TForm16", [](QWidget& chooser) { Click(chooser, "Button1"); });
  app.Click("SpeedButton14");
  app.prompts.chosen_files = {
      {app.folder.Write("a b.jpg",
                        MakeJpeg({.size = {640, 480}, .capture_time = "2024:05:01 08:05:00"})),
       app.folder.Write("IMG_2.JPG",
                        MakeJpeg({.size = {480, 640}, .capture_time = "2024:05:01 08:06:00"}))}};
  app.Click("SpeedButton15");
  const Trip& trip = app.workspace().trip;
  ASSERT_EQ(trip.photo_table.size(), 2);
  const auto album = app.service.data() / "albums/alice/Spring 台北";
  for (const PagePhoto& photo : trip.photo_table) {
    app.folder.Write(album / ToLower(photo.copies.reduced.filename().string()),
                     ReadFile(photo.copies.reduced));
  }

  app.Click("SpeedButton19");
  EXPECT_FALSE(app.Find("GroupBox22").isEnabled());
  EXPECT_FALSE(app.Find("GroupBox23").isEnabled());
  app.Find<QLineEdit>("Edit12").setText("alice");
  app.Click("suiButton13");
  auto& albums = app.Find<QComboBox>("ComboBox7");
  ASSERT_EQ(albums.count(), 1);
  EXPECT_EQ(albums.itemText(0).toStdString(), "Spring 台北");
  albums.setCurrentIndex(0);
  Q_EMIT albums.activated(0);
  Screenshot(app.window(), "web_album_steps");
  app.launcher.opened.clear();
  app.Click("suiButton14");

  EXPECT_THAT(app.prompts.messages, ElementsAre("Combine OK"));
  EXPECT_TRUE(trip.web_album_linked);
  EXPECT_THAT(app.launcher.opened, ElementsAre(trip.pages.main_page.string()));
  EXPECT_EQ(app.Find<QLabel>("Picasa_StatusBar1").text(), "");
  EXPECT_TRUE(app.Find("GroupBox23").isEnabled());
  EXPECT_THAT(ReadFile(trip.pages.main_page), HasSubstr(app.service.Address("albums/alice/")));

  for (const auto& page : {trip.pages.main_page, trip.pages.photo_page}) {
    TestPage shown(page);
    ASSERT_TRUE(shown.WaitUntilLoaded() && shown.WaitUntilMapIsDrawn());
    EXPECT_TRUE(shown.WaitUntil(
        "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"));
    EXPECT_THAT(shown.Text("document.title"), testing::EndsWith("picasa"));
    EXPECT_THAT(shown.Faults(), IsEmpty());
    Screenshot(shown.view, "web_album_" + page.stem().string());
  }
  app.Close();
}

}  // namespace
}  // namespace velarion
