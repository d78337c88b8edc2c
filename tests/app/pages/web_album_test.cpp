/*
 * Links a trip's photos to pictures in a web album and checks that the written pages then use the
 * web addresses. One route goes through the steps in the window, where a step is enabled once the
 * one before has succeeded; the other goes through hidden commands and a saved feed file. Both
 * open the same trip of two photos first, and both end with the "Combine OK" message and the main
 * page being opened. Feeds come from the test's own service, a scripted server or a file in the
 * test folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <future>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "base/text.h"
#include "pages/escaping.h"
#include "support/jpeg_builder.h"
#include "support/scripted_server.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The second list of files replaces the first, so each must be set just before its own click. The
// photos differ in shape, and their names bring a space and capital letters.
void OpenTripWithTwoPhotos(RunningApp& app) {
  app.prompts.chosen_files = {
      {app.folder.Write("walk.pvx", TrackBuilder().Start().Walk(90, 10, {0.001, 0.002}).bytes())}};
  app.Click("SpeedButton14");
  app.prompts.chosen_files = {
      {app.folder.Write("a b.jpg",
                        MakeJpeg({.size = {640, 480}, .capture_time = "2024:05:01 08:05:00"})),
       app.folder.Write("IMG_2.JPG",
                        MakeJpeg({.size = {480, 640}, .capture_time = "2024:05:01 08:06:00"}))}};
  app.Click("SpeedButton15");
}

TEST(WebAlbum, StepsThroughThePageLinkTheTripToTheServicesAlbum) {
  RunningApp app({.professional = true});
  app.Start();
  OpenTripWithTwoPhotos(app);
  // A reference to the application's own trip, so the checks below see what the later clicks
  // change in it.
  const Trip& trip = app.workspace().trip;
  ASSERT_EQ(trip.photo_table.size(), 2);
  const auto album = app.service.data() / "albums/alice/Spring 台北";
  for (const PagePhoto& photo : trip.photo_table) {
    // Stored in lower case while the trip has IMG_2.JPG, so the match between album and trip must
    // not depend on case.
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
  // Qt sends activated for a user's choice but not for setCurrentIndex, so the test has to send
  // it.
  Q_EMIT albums.activated(0);
  Screenshot(app.window(), "web_album_steps");
  // Forgets what was opened so far, so that the check below sees just what this click opens.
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
    // An image that failed to load also counts as complete; a width above 0 shows that the picture
    // arrived.
    EXPECT_TRUE(shown.WaitUntil(
        "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"));
    EXPECT_THAT(shown.Text("document.title"), testing::EndsWith("picasa"));
    EXPECT_THAT(shown.Faults(), IsEmpty());
    Screenshot(shown.view, "web_album_" + page.stem().string());
  }
  app.Close();
}

// The steps stay off while the feed comes, but the window goes on.
TEST(WebAlbum, TheWindowIsAliveWhileAFeedIsFetched) {
  std::promise<void> answer;
  const std::shared_future<void> answered = answer.get_future().share();
  // Set on the server's side and read by the window's timer, hence atomic.
  std::atomic<bool> asked = false;
  ScriptedServer server([&](const std::string&) -> std::optional<std::string> {
    asked = true;
    // Holds the feed back until the timer below has looked at the window. After 10 seconds an
    // empty reply goes out, so a window that has stopped responding fails the test and doesn't
    // hang it.
    if (answered.wait_for(10s) != std::future_status::ready) return ScriptedServer::Reply("");
    return ScriptedServer::Reply(
        "<?xml version='1.0' encoding='UTF-8'?><feed xmlns='http://www.w3.org/2005/Atom'>"
        "<title type='text'>alice</title><entry><id>http://a.test/albumid/7</id>"
        "<title type='text'>Spring</title></entry></feed>");
  });
  RunningApp app({.settings = "PicasaAddress=" + server.Address() + "\r\n", .professional = true});
  app.Start();
  OpenTripWithTwoPhotos(app);
  app.Click("SpeedButton19");
  app.Find<QLineEdit>("Edit12").setText("alice");
  bool step_1_was_off = false;
  QTimer glance;
  QObject::connect(&glance, &QTimer::timeout, [&] {
    // Waits until the request has arrived, since step 1 need not be off before that. It also stays
    // quiet after a successful look, because a promise set twice would throw.
    if (!asked || step_1_was_off) return;
    step_1_was_off = !app.Find("GroupBox21").isEnabled();
    // Comes after the look at GroupBox21: once the feed is in, the step is enabled again and there
    // is nothing left to see.
    answer.set_value();
  });
  // The timer can fire during the click below just if the window keeps handling events while it
  // waits, which is the point of the test.
  glance.start(20);
  app.Click("suiButton13");

  EXPECT_TRUE(step_1_was_off);
  EXPECT_EQ(app.Find<QComboBox>("ComboBox7").count(), 1);
  EXPECT_TRUE(app.Find("GroupBox21").isEnabled() && app.Find("GroupBox22").isEnabled());
  EXPECT_THAT(app.prompts.messages, IsEmpty());
  app.Close();
}

TEST(WebAlbum, HiddenCommandsOpenTheFeedsAndLinkTheTripToASavedFlickrFeed) {
  RunningApp app({.settings = "FlickrAddress=http://flickr.test\r\n"});
  app.Start();
  EXPECT_TRUE(app.Find("TabSheet5").isHidden() && app.Find("TabSheet6").isHidden());
  auto& account = app.Find<QLineEdit>("picasa_id");
  EXPECT_EQ(account.text(), "picasa_id");
  account.setText("a b");
  // setText doesn't count as editing in Qt, and this signal is what gets the account name written
  // to the settings file.
  Q_EMIT account.editingFinished();
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("PicasaID=a b\r\n"));
  app.Find<QLineEdit>("albumName").setText("Trip & 1");
  app.Find<QLineEdit>("flicker_id").setText("12@N0");
  app.Find<QLineEdit>("flicker_tag").setText("x,y z");
  const auto attachment = app.folder.Write("notes.txt", "");
  app.prompts.chosen_files = {{attachment}};
  // Five commands open six things, because sendMail opens both the mail address and the chosen
  // file. Text from the boxes is percent-encoded in the addresses: "Trip & 1" becomes
  // Trip%20%26%201, and the comma in the tags %2C.
  for (const char* command : {"BitBtn21", "BitBtn26", "Picasa", "flickr", "sendMail"}) {
    app.Trigger(command);
  }
  EXPECT_THAT(app.launcher.opened,
              ElementsAre(app.service.Address("data/feed/api/user/a%20b/album/Trip%20%26%201"
                                              "?kind=photo"),
                          "http://flickr.test/services/feeds/photos_public.gne?id=12%40N0"
                          "&tags=x%2Cy%20z",
                          app.service.Address(), "http://flickr.test/",
                          "mailto:?Subject=Photo%20sharing%20information", attachment.string()));

  OpenTripWithTwoPhotos(app);
  const Trip& trip = app.workspace().trip;
  app.Trigger("BitBtn27");
  ASSERT_EQ(trip.web_album_photos.size(), 4);  // each photo and its small copy
  std::string feed = "<?xml version='1.0'?><feed><title>Uploads</title>";
  for (size_t row = 0; row < trip.web_album_photos.size(); ++row) {
    const std::string& name = trip.web_album_photos[row].photo_name;
    // Titles are the photo names without their last four characters, such as .jpg. The picture
    // sits in escaped HTML inside the entry, and the row in its address shows later which entry a
    // photo was linked to.
    feed += fmt::format(
        "<entry><title>{}</title><content type='html'>&lt;img src=&quot;"
        "http://pictures.test/{}_m.jpg&quot; /&gt;</content></entry>",
        name.substr(0, name.size() - 4), row);
  }
  app.prompts.chosen_files = {{app.folder.Write("photos.gne", feed + "</feed>")}};
  app.Trigger("BitBtn28");
  const FileChoice& choice = app.prompts.file_choices.back();
  EXPECT_EQ(choice.filter, "Flicker photo info files|*.gne");
  // Joining an empty name adds the closing separator, so the dialog starts inside the trip's page
  // folder.
  EXPECT_EQ(choice.start, (trip.pages.main_page.parent_path() / "").string());
  app.launcher.opened.clear();
  app.Trigger("BitBtn29");

  EXPECT_THAT(app.prompts.messages, ElementsAre("Combine OK"));
  EXPECT_TRUE(trip.web_album_linked);
  EXPECT_THAT(app.launcher.opened, ElementsAre(trip.pages.main_page.string()));
  for (const auto& page : {trip.pages.main_page, trip.pages.photo_page}) {
    const std::string text = ReadFile(page);
    EXPECT_THAT(text, HasSubstr("picasa</title>"));
    for (size_t row = 0; row < trip.web_album_photos.size(); ++row) {
      // Each address must appear as a quoted script string, and the local address of the reduced
      // copies must be gone from both pages.
      EXPECT_THAT(text, HasSubstr(fmt::format("'http://pictures.test/{}_m.jpg'", row)));
    }
    for (const PagePhoto& photo : trip.photo_table) {
      EXPECT_THAT(text, testing::Not(HasSubstr(FileAddress(photo.copies.reduced))));
    }
  }
  app.Close();
}

}  // namespace
}  // namespace velarion
