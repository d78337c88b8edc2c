/*
 * Tests the dialog that places photos by hand, from a click on its map or an address search. The
 * fixture starts a scripted geocoder and points the app at it; a test starts the app, opens the
 * dialog, imports generated photos and then works on the list and the map page. Saved positions
 * are read back from the photo files, while messages and opened files are taken from the app's
 * recorded prompts and launcher.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTableView>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "exif/photo_properties.h"
#include "support/jpeg_builder.h"
#include "support/scripted_server.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Knows one address and answers others with an empty list. The match covers the encoding too: é
// has to arrive as the UTF-8 bytes C3 A9 and the ampersand as %26, since a bare one would end the
// parameter. The closing space makes sure that nothing follows the address.
std::string AnswerAsGeocoder(const std::string& request) {
  const bool known = request.starts_with("GET /?q=Caf%C3%A9%20%26%20Co ");
  return ScriptedServer::Reply(
      known ? R"([{"display_name": "Café", "lat": "-33.5", "lon": "-70.75"}])" : "[]", 200,
      "Content-Type: application/json\r\n");
}

class Positioning : public testing::Test {
 protected:
  QWidget& OpenDialog() {
    app.Click("SpeedButton21");
    return app.Find("TForm20");
  }

  // Adds its files to the queue of dialog answers and returns the paths in list order, so files[i]
  // belongs to row i of an empty list. Each call numbers from 0 again.
  std::vector<std::filesystem::path> Import(const QWidget& dialog, int count) {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < count; ++i) {
      files.push_back(
          app.folder.Write("photos/" + std::to_string(i) + ".jpg",
                           MakeJpeg({.size = {400, 300}, .capture_time = "2024:05:01 08:00:00"})));
    }
    app.prompts.chosen_files.push_back(files);
    Click(dialog, "SpeedButton15");
    return files;
  }

  // Declared before the app, whose settings need its address; it is also destroyed after the app.
  ScriptedServer geocoder{AnswerAsGeocoder};
  RunningApp app{
      {.professional = true,
       .service_environment = {{"VELARION_GEOCODER_URL", geocoder.Address("?q={address}")}}}};
};

TEST_F(Positioning, TagsOnePhotoFromAClickAndOneFromASearch) {
  app.Start();
  QWidget& dialog = OpenDialog();
  PageProbe page(static_cast<WebView&>(Find(dialog, "CppWebBrowser1")));
  ASSERT_TRUE(page.WaitUntilMapIsDrawn());
  EXPECT_FALSE(Find(dialog, "Panel2").isVisible());
  const auto files = Import(dialog, 3);
  // With no place chosen on the map this button assigns nothing, so saving stays disabled.
  Click(dialog, "SpeedButton9");
  EXPECT_FALSE(Find(dialog, "SpeedButton21").isEnabled());

  page.Click(page.PixelOf({24.776, 121.001}));
  // The click reaches the page asynchronously; the filled latitude shows that the place is ready
  // to be assigned.
  ASSERT_TRUE(page.WaitUntil("txtLat.value"));
  Click(dialog, "SpeedButton9");
  Screenshot(dialog, "positioning");

  // The first search has no address typed and brings only the message that nothing was found.
  // Waiting for it keeps the two searches apart.
  page.Click(page.CentreOf("#Add"));
  ASSERT_TRUE(WaitFor([&] { return !app.prompts.messages.empty(); }));
  page.Evaluate("address1.value = 'Café & Co'");
  page.Click(page.CentreOf("#Add"));
  ASSERT_TRUE(WaitFor([&] { return page.Map().Covers({-33.5, -70.75}); }));
  // The place that was found replaces the clicked one; the markers do not add up.
  EXPECT_THAT(page.Map().markers, SizeIs(1));
  Find<QTableView>(dialog, "StringGrid1").selectRow(2);
  Click(dialog, "SpeedButton9");
  app.prompts.answers = {true};
  Click(dialog, "SpeedButton21");

  // A click lands on a whole pixel, so the place is only near the one aimed at. The searched place
  // below is compared exactly: 33.5 is 33 degrees 30 minutes and 70.75 is 70 degrees 45 minutes,
  // which EXIF holds without rounding.
  EXPECT_NEAR(ReadPhotoExif(files[0]).latitude.value(), 24.776, 2e-5);
  EXPECT_NEAR(ReadPhotoExif(files[0]).longitude.value(), 121.001, 2e-5);
  EXPECT_EQ(ReadPhotoExif(files[1]).position(), std::nullopt);
  EXPECT_EQ(ReadPhotoExif(files[2]).position(), (GeoPoint{-33.5, -70.75}));
  EXPECT_THAT(app.prompts.messages,
              ElementsAre("此搜尋條件未搜尋到任何資料！！", "Save Geotagging Location tags"));
  EXPECT_THAT(page.Faults(), IsEmpty());
}

TEST_F(Positioning, EditsItsListAndStartsEmptyEachTime) {
  app.Start();
  QWidget& dialog = OpenDialog();
  const auto files = Import(dialog, 3);
  auto& table = Find<QTableView>(dialog, "StringGrid1");

  // Deleting the last row moves the selection to row 1, so the picture opens files[1].
  table.selectRow(2);
  Find<QAction>(dialog, "Delete1").trigger();
  Click(dialog, "Image4");
  Find<QAction>(dialog, "DeleteAll1").trigger();
  // On the emptied list, deleting and opening do nothing, which leaves the single opened file
  // counted below.
  Find<QAction>(dialog, "Delete1").trigger();
  Click(dialog, "Image4");
  EXPECT_THAT(app.launcher.opened, ElementsAre(files[1]));

  Import(dialog, 1);
  Find<QAction>(dialog, "SpeedButton1").trigger();
  // Qt carries out a deferred deletion only from the event loop. Forcing it here removes the old
  // dialog, so that the next search by name cannot find it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Find<QTableView>(OpenDialog(), "StringGrid1").model()->rowCount(), 0);
}

TEST_F(Positioning, DoesNotOpenWithoutItsPage) {
  // Writing a file below that name turns the page's own path into a folder, so the page cannot be
  // written there.
  app.folder.Write(app.folders.program / "GMap_init_pos.html/in the way", "");
  app.Start().Click("SpeedButton21");
  EXPECT_THAT(app.prompts.messages, ElementsAre(HasSubstr("GMap_init_pos.html")));
  EXPECT_EQ(ShownWindow("TForm20"), nullptr);
}

}  // namespace
}  // namespace velarion
