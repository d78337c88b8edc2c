#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>
#include <random>
#include <thread>

#include "app/qt_text.h"
#include "app/support/page_probe.h"
#include "app/support/program_process.h"
#include "base/files.h"
#include "base/folders.h"
#include "base/ini_document.h"
#include "base/text.h"
#include "net/http.h"
#include "support/ftp_relay.h"
#include "support/jpeg_builder.h"
#include "support/local_service.h"
#include "support/scripted_server.h"
#include "support/service_account.h"
#include "support/temp_folder.h"
#include "support/track_builder.h"
#include "upload/job/resume_records.h"
#include "upload_steps.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

// A photo of noise, which no copy makes small: its transfers take a while through a slow relay.
std::string NoisyPhoto(const std::string& capture_time, unsigned seed) {
  QImage picture(1600, 1200, QImage::Format_RGB32);
  std::mt19937 noise(seed);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) line[x] = noise() | 0xFF000000;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG", 90);
  // The EXIF block of a made photo with this time: the first segment behind its start marker.
  const std::string tagged = MakeJpeg({.capture_time = capture_time});
  const size_t length = static_cast<uint8_t>(tagged[4]) << 8 | static_cast<uint8_t>(tagged[5]);
  return WithSegments(bytes.toStdString(), tagged.substr(2, 2 + length));
}

struct KilledUpload : testing::Test {
  KilledUpload() {
    SignUp(service, kAlice);
    IniDocument settings = StartedUserSettings(service.SettingsText());
    settings.Set("Service", "FtpPort", std::to_string(ftp.port()));
    settings.Set("Generate", "ChooseMode", "1");
    folder.Write(program / "velarion-ap.ini", settings.Text());
    InstallRecordingOpener(folder / "data", folder / "opened.txt");
  }

  std::vector<std::string> Log() const { return LinesOf(folder / "log.txt"); }
  // The trip folder in which the file has begun to arrive.
  std::optional<fs::path> FolderReceiving(const std::string& name) const {
    if (!fs::is_directory(home)) return std::nullopt;
    for (const auto& entry : fs::directory_iterator(home)) {
      const fs::path file = entry.path() / name;
      if (entry.is_directory() && FileExists(file) && fs::file_size(file) > 0) return entry.path();
    }
    return std::nullopt;
  }

  static std::string LogIn() {
    return Lines({"type|TForm13|Edit1|" + kAlice.user, "type|TForm13|Edit2|" + kAlice.password,
                  "click|TForm13|Button2"});
  }

  TempFolder folder;
  const fs::path program = folder / "data/velarion-ap";
  LocalService service;
  FtpRelay ftp{service.ftp_port()};
  const fs::path home = service.data() / "ftp/www/alice";
};

// The first process is killed while a photo is on its way; a second one restores the form from
// the resume records and publishes the trip as an upload that nobody had stopped.
TEST_F(KilledUpload, IsCompletedByANewProcess) {
  const fs::path track = folder.Write("walk.pvx", TrackBuilder().Start().Walk(99).bytes());
  for (const int minute : {3, 7}) {
    folder.Write(fmt::format("photos/it's {}.jpg", minute),
                 NoisyPhoto(fmt::format("2024:05:01 08:0{}:00", minute), minute));
  }
  ftp.SetRule([](const std::string& command) {
    return FtpFault{command == "STOR 2.JPG" ? FtpFault::kSlowData : FtpFault::kNone};
  });
  std::optional<fs::path> interrupted;
  {
    ProgramProcess first(
        folder / "data", folder / "log.txt",
        Lines({"box|Loading photos now?|Yes", "box|save longitude and latitude|No",
               "files|" + (folder / "photos").native() + "|it's 3.jpg|it's 7.jpg",
               "rows|TForm1|StringGrid2|2", "click|TForm1|SpeedButton17"}) +
            LogIn() +
            Lines({"type|Tfm_upload|Edit9|hills", "type|Tfm_upload|Edit11|A day out",
                   "type|Tfm_upload|Memo1|Tea\\nat noon", "click|Tfm_upload|BitBtn6",
                   "gone|Tfm_upload"}),
        {track.native()});
    const auto limit = std::chrono::steady_clock::now() + 2min;
    while (!(interrupted = FolderReceiving("2.JPG")) && first.running() &&
           std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(interrupted) << Lines(Log());
    first.Kill();
  }
  const std::optional<ResumeRecords> records =
      ReadResumeRecords(program, RegionalFormats::OfSystem());
  ASSERT_TRUE(records);
  EXPECT_EQ(records->entries.story, "Tea\r\nat noon");
  const PhotoTable photos = records->trip.photos;
  ASSERT_EQ(photos.size(), 2);
  EXPECT_LT(fs::file_size(*interrupted / "2.JPG"), fs::file_size(photos[1].copies.reduced));
  const auto left_behind = FolderContents(*interrupted);
  EXPECT_THAT(service.Query("SELECT COUNT(*) FROM map_01"), HasSubstr("no such table"));

  ftp.SetRule({});
  RemoveFile(folder / "log.txt");
  {
    ProgramProcess second(
        folder / "data", folder / "log.txt",
        "click|TForm1|SpeedButton18\n" + LogIn() +
            Lines({"note|Tfm_upload|Edit9", "note|Tfm_upload|Edit11", "note|Tfm_upload|Memo1",
                   "click|Tfm_upload|BitBtn15", "gone|Tfm_upload", "close|TForm1"}));
    ASSERT_TRUE(second.WaitForEnd()) << Lines(Log());
  }
  std::vector<std::string> log = Log();
  std::erase_if(log, [](const std::string& line) { return line.starts_with("done: "); });
  EXPECT_THAT(log, ElementsAre("Edit9=hills", "Edit11=A day out", "Memo1=Tea\\nat noon",
                               "box: Upload success -> OK"));

  // The interrupted folder stays as it was; the new one holds the trip.
  EXPECT_EQ(FolderContents(*interrupted), left_behind);
  const std::vector<std::string> opened = LinesOf(folder / "opened.txt");
  ASSERT_EQ(opened.size(), 1);
  const std::string name = opened[0].substr(opened[0].rfind('=') + 1);
  EXPECT_THAT(ftp.Arguments("STOR"),
              ElementsAre(name + ".txt", name + ".html", name + "photo.html", name + "blog.html",
                          name + "pda.html", name + "pda1.html", "1.JPG", "2.JPG", "1-1.JPG",
                          "2-1.JPG", "1-2.JPG", "2-2.JPG", name + ".jpg"));
  std::map<std::string, std::string> sent;
  for (int number = 1; const PagePhoto& photo : photos) {
    sent[fmt::format("{}.JPG", number)] = ReadFile(photo.copies.reduced);
    sent[fmt::format("{}-1.JPG", number)] = ReadFile(photo.copies.small);
    sent[fmt::format("{}-2.JPG", number++)] = ReadFile(photo.copies.pda);
  }
  EXPECT_EQ(FolderContents(home / name), sent);
  EXPECT_EQ(ReadFile(home / (name + ".txt")), ReadFile(records->trip.track_text));
  EXPECT_TRUE(FileExists(service.data() / "ftp/www/images" / (name + ".jpg")));

  // One set of records, which the result page shows.
  EXPECT_EQ(service.Query("SELECT COUNT(*), MAX(urladdress) FROM map_01"), "1 " + name + ".html");
  EXPECT_EQ(service.Query("SELECT COUNT(*) FROM map_story"), "2");
  EXPECT_THAT(service.Query("SELECT fields FROM map_01"), HasSubstr("\"Tea<br>at noon\""));
  EXPECT_THAT(opened[0], HasSubstr("&mid=" + service.Query("SELECT MAX(MID) FROM map_01") + "&"));
  EXPECT_THAT(Fetch({opened[0]}), AllOf(HasSubstr("A day out"), HasSubstr("11.0 km, 2 photos")));

  TestPage page(home / (name + ".html"));
  ASSERT_TRUE(page.WaitUntilLoaded());
  EXPECT_THAT(page.Text("document.title"), testing::StartsWith("VELARION-A day out"));
  EXPECT_TRUE(
      page.WaitUntil("Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"));
  EXPECT_THAT(page.Faults(), IsEmpty());

  // What was written only for the upload is gone; the trip's own pages stay.
  EXPECT_FALSE(HasResumeRecords(program));
  EXPECT_THAT(
      FolderContents(program / "html"),
      UnorderedElementsAre(Key("walk.html"), Key("walk_photo.html"), Key("walk_small.html")));
}

}  // namespace
}  // namespace velarion
