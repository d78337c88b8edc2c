/*
 * Drives the main window and its upload form as a user would, then compares what arrived over FTP
 * with what the program holds. The fixture signs an account up, points the program at a relay and
 * starts it; the tests open a track, photos or both and upload. ExpectPublished then checks the
 * message, the order of the STOR commands, the stored bytes and the page as a browser shows it.
 * Folder names follow app.clock, so a check must run while the clock still reads as it did at the
 * upload.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "base/files.h"
#include "base/text.h"
#include "net/http.h"
#include "support/ftp_relay.h"
#include "support/jpeg_builder.h"
#include "support/run_program.h"
#include "support/service_account.h"
#include "support/track_builder.h"
#include "upload/job/upload_folder.h"
#include "upload_steps.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// From the user's files to the published trip, through the real windows and the real service.
struct Publishing : testing::Test {
  Publishing() {
    SignUp(app.service, kAlice);
    // The port must be in the settings before Start, so that transfers pass through the relay,
    // which records the commands and can make chosen ones fail.
    SettingsIni(app.folders.settings_file()).WriteInteger("Service", "FtpPort", ftp.port());
    app.Start();
  }

  void OpenTrack() {
    app.prompts.chosen_files = {
        {app.folder.Write("walk.pvx", TrackBuilder().Start().Walk(99).bytes())}};
    app.Click("SpeedButton14");
  }

  // Makes two pictures taken at 08:03 and 08:07. The minute is put behind a fixed 0, so it must
  // stay a single digit. The file names hold a quote and a space on purpose.
  void OpenPhotos(bool with_positions = false) {
    std::vector<fs::path> files;
    for (const int minute : {3, 7}) {
      JpegSpec spec{.size = {800, 600},
                    .capture_time = fmt::format("2024:05:01 08:0{}:00", minute)};
      // Minute 3 gives latitude 25.03 and minute 7 gives 25.07, so the photos stand at different
      // places.
      if (with_positions) spec.position = GeoPoint{25 + minute / 100.0, 121.5};
      files.push_back(app.folder.Write(fmt::format("photos/it's {}.jpg", minute), MakeJpeg(spec)));
    }
    app.prompts.chosen_files = {files};
    app.Click("SpeedButton15");
  }

  void Upload(QWidget& form) {
    Type(form, "Edit9", "hills");
    Type(form, "Edit11", "A day out");
    // Drops the messages of the earlier steps; ExpectPublished wants the success message to be the
    // only one.
    app.prompts = {};
    Click(form, "BitBtn6");
  }

  void Upload() {
    WithUploadForm(app, [this](QWidget& form) { Upload(form); });
  }

  std::string Folder() const {
    return MakeUploadFolderName(app.clock.LocalNow(), GetLocalIpAddress()).name;
  }

  // The expected list is in the order of sending: the text, the pages, the photos size by size,
  // then the folder's own picture. Two photos give 1.JPG, 2.JPG, 1-1.JPG, 2-1.JPG, 1-2.JPG,
  // 2-2.JPG. A failed ASSERT leaves only this helper, and the test that called it goes on.
  void ExpectPublished(const std::vector<std::string>& page_endings, const PhotoTable& photos) {
    ASSERT_THAT(app.prompts.messages, ElementsAre("Upload success"));
    const std::string folder = Folder();
    std::vector<std::string> stores = {folder + ".txt"};
    for (const std::string& ending : page_endings) stores.push_back(folder + ending + ".html");
    for (const auto& [ending, copy] : {std::pair("", &PhotoCopySet::reduced),
                                       {"-1", &PhotoCopySet::small},
                                       {"-2", &PhotoCopySet::pda}}) {
      // Numbering starts again at 1 for each size, so the same number always means the same photo.
      for (int number = 0; const PagePhoto& photo : photos) {
        stores.push_back(fmt::format("{}{}.JPG", ++number, ending));
        EXPECT_EQ(ReadFile(home / folder / stores.back()), ReadFile(photo.copies.*copy));
      }
    }
    if (page_endings == kPhotoTripPages) stores.push_back(folder + ".jpg");
    EXPECT_EQ(ftp.Arguments("STOR"), stores);
    // This button opens the form for an upload that was given up, so after a success it has
    // nothing to offer.
    EXPECT_FALSE(app.Find("SpeedButton18").isEnabled());

    TestPage page(home / (folder + ".html"));
    ASSERT_TRUE(page.WaitUntilLoaded());
    EXPECT_THAT(page.Text("document.title"), testing::StartsWith("VELARION-A day out"));
    EXPECT_FALSE(page.Map().markers.empty());
    if (page_endings == kPhotoTripPages) {
      EXPECT_GT(page.Number("document.images.length"), photos.size());
      // A picture that failed to load also counts as complete, but its natural width is 0, hence
      // both conditions.
      EXPECT_TRUE(page.WaitUntil(
          "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"));
    }
    EXPECT_THAT(page.Faults(), IsEmpty());
    EXPECT_FALSE(FileExists(app.folders.program / "Information2.csv"));
  }

  // Takes the first address the program opened, and at() throws when there is none. A test that
  // opens other addresses earlier must clear the list before it uploads.
  std::string ResultPage() const { return Fetch({app.launcher.opened.at(0)}); }
  const Trip& trip() { return app.workspace().trip; }

  inline static const std::vector<std::string> kPhotoTripPages = {"", "photo", "blog", "pda",
                                                                  "pda1"};

  // The relay and the path below are built from this member, so it has to be declared before them.
  RunningApp app{{.professional = true}};
  FtpRelay ftp{app.service.ftp_port()};
  const fs::path home = app.service.data() / "ftp/www/alice";
};

TEST_F(Publishing, APhotoTrip) {
  OpenTrack();
  OpenPhotos();
  Upload();

  ExpectPublished(kPhotoTripPages, trip().photo_table);
  EXPECT_EQ(ReadFile(home / (Folder() + ".txt")), ReadFile(trip().track->text_file));
  EXPECT_THAT(ResultPage(), AllOf(HasSubstr("A day out"), HasSubstr("11.0 km, 2 photos")));
  EXPECT_EQ(app.workspace().settings.ReadText("File", "Category"), "0");
}

TEST_F(Publishing, ATrackAlone) {
  OpenTrack();
  Upload();

  // With an empty photo table the expected stores are just the text file and the two pages.
  ExpectPublished({"", "blog"}, {});
  // The line break straight after the distance shows that no photo count follows it.
  EXPECT_THAT(ResultPage(), HasSubstr("11.0 km\n"));
}

TEST_F(Publishing, PhotosAlone) {
  // Without a track the photos must bring their own positions.
  OpenPhotos(/*with_positions=*/true);
  app.Click("SpeedButton23");
  Upload();

  ExpectPublished(kPhotoTripPages, trip().photo_table);
  EXPECT_THAT(ResultPage(), HasSubstr("0.0 km, 2 photos"));
}

TEST_F(Publishing, AWebAlbumTrip) {
  OpenTrack();
  OpenPhotos();
  // Puts the reduced copies into the service's album under lower-case names, with unchanged bytes,
  // so that the last loop can compare them with the originals.
  for (const PagePhoto& photo : trip().photo_table) {
    const fs::path reduced = photo.copies.reduced;
    app.folder.Write(
        app.service.data() / "albums/alice/Spring" / ToLower(reduced.filename().string()),
        ReadFile(reduced));
  }
  app.Click("SpeedButton19");
  app.Find<QLineEdit>("Edit12").setText("alice");
  app.Click("suiButton13");
  auto& albums = app.Find<QComboBox>("ComboBox7");
  ASSERT_EQ(albums.count(), 1);
  albums.setCurrentIndex(0);
  // Qt sends activated only for a choice made by the user, so after setCurrentIndex it has to be
  // emitted by hand.
  Q_EMIT albums.activated(0);
  app.Click("suiButton14");
  ASSERT_TRUE(trip().web_album_linked) << testing::PrintToString(app.prompts.messages);
  app.launcher.opened.clear();
  Upload();

  // The empty table means that no numbered photo may be stored over FTP, though the pages and the
  // folder's picture are those of a photo trip.
  ExpectPublished(kPhotoTripPages, {});
  EXPECT_THAT(ftp.Arguments("MKD"), testing::Contains(Folder()));
  EXPECT_THAT(ResultPage(), HasSubstr("11.0 km, 2 photos"));
  EXPECT_FALSE(FileExists(app.folders.program / "Information3.csv"));
  // Each story record names the album's copy of its photo.
  const std::string script =
      "import json, sqlite3, sys\n"
      "for (fields,) in sqlite3.connect(sys.argv[1]).execute('SELECT fields FROM map_story ORDER "
      "BY rowid'):\n"
      "  f = dict(json.loads(fields)); print(f['savedir'] + '/' + f['pic'])";
  const ProgramResult stories =
      RunProgram("/usr/bin/python3", {"-S", "-c", script, app.service.data() / "service.sqlite"});
  const std::vector<std::string_view> addresses = SplitLines(Trim(stories.output));
  // The rows come in the order of insertion, and equal counts are needed before row i can be
  // compared with photo i.
  ASSERT_EQ(addresses.size(), trip().photo_table.size()) << stories.errors;
  for (size_t i = 0; i < addresses.size(); ++i) {
    EXPECT_EQ(Fetch({std::string(addresses[i])}), ReadFile(trip().photo_table[i].copies.reduced));
  }
}

// Every store trickles, and the window goes on painting all the while.
TEST_F(Publishing, TheWindowStaysAliveThroughASlowUpload) {
  OpenTrack();
  OpenPhotos();
  ftp.SetRule([](const std::string& command) {
    return FtpFault{command.starts_with("STOR") ? FtpFault::kSlowData : FtpFault::kNone};
  });
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::time_point> ticks;
  WithUploadForm(app, [&](QWidget& form) {
    // The timer fires only while the window's event loop runs, so the gap between two ticks shows
    // how long the window was frozen.
    QTimer glance;
    QObject::connect(&glance, &QTimer::timeout, [&] { ticks.push_back(Clock::now()); });
    glance.start(20);
    Upload(form);
  });

  ExpectPublished(kPhotoTripPages, trip().photo_table);
  ASSERT_GE(ticks.size(), 2);
  Clock::duration longest{};
  for (size_t i = 1; i < ticks.size(); ++i) longest = std::max(longest, ticks[i] - ticks[i - 1]);
  // Enough ticks prove that the upload really took a while; a quick one would meet the limit on
  // the gap without showing anything.
  EXPECT_GT(ticks.size(), 10);
  EXPECT_LT(longest, std::chrono::milliseconds(500));
}

TEST_F(Publishing, ATripThatWasGivenUpIsCompletedAfterARestart) {
  OpenTrack();
  OpenPhotos();
  // A copy, because the program is closed and started again before the photos are compared.
  const PhotoTable photos = trip().photo_table;
  // The connection drops at the second photo, when the first has already been sent.
  ftp.SetRule(FtpRelay::At("STOR 2.JPG", {FtpFault::kHangUp}));
  WithUploadForm(app, [&](QWidget& form) {
    Upload(form);
    EXPECT_THAT(app.prompts.messages, ElementsAre("Transaction discontinued !!"));
    EXPECT_TRUE(Find(form, "BitBtn6").isEnabled() && Find(form, "suiComboBox7").isEnabled());
    EXPECT_FALSE(Find(form, "Label33").isVisible());
  });
  app.Close();

  app.clock.now += std::chrono::hours(1);
  app.Start();
  app.prompts = {};
  WithUploadForm(
      app,
      [&](QWidget& form) {
        EXPECT_EQ(Find<QLineEdit>(form, "Edit11").text(), "A day out");
        EXPECT_TRUE(Find(form, "suiComboBox7").isVisible());
        Screenshot(form, "upload_form_resumed");
        // A resume that is given up may be tried again at once.
        ftp.SetRule(FtpRelay::At("STOR 1-1.JPG", {FtpFault::kHangUp}));
        Click(form, "BitBtn15");
        EXPECT_THAT(app.prompts.messages, ElementsAre("Transaction discontinued !!"));
        EXPECT_TRUE(form.isVisible() && Find(form, "BitBtn15").isEnabled());
        app.prompts = {};
        ftp.SetRule({});
        // Folder() in the final check reads this same time, so the clock must not move again after
        // it.
        app.clock.now += std::chrono::seconds(5);  // a new folder name
        Click(form, "BitBtn15");
        EXPECT_FALSE(form.isVisible());
      },
      "SpeedButton18");

  ExpectPublished(kPhotoTripPages, photos);
  EXPECT_THAT(ResultPage(), HasSubstr("11.0 km, 2 photos"));
}

}  // namespace
}  // namespace velarion
