#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "app/support/program_process.h"
#include "app/upload/upload_steps.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/ini_document.h"
#include "base/numbers.h"
#include "base/text.h"
#include "exif/photo_properties.h"
#include "support/local_service.h"
#include "support/scripted_server.h"
#include "support/service_account.h"
#include "support/source_tree.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

const std::vector<std::string> kPhotos = {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG",
                                          "IMG_0004.JPG", "IMG_0005.JPG", "IMG_0006.JPG"};

// A new user with the sample trip, copied into a folder of their own, and an account at the local
// service. The program starts in the mode with every command.
struct MainRoad : testing::Test {
  MainRoad() {
    SignUp(service, kAlice);
    IniDocument settings = StartedUserSettings(service.SettingsText());
    settings.Set("Generate", "ChooseMode", "1");
    folder.Write(program / "velarion-ap.ini", settings.Text());
    InstallRecordingOpener(folder / "data", folder / "opened.txt");
    fs::create_directories(track.parent_path());
    fs::copy_file(SourceTree() / "samples/north-coast.pvx", track);
    fs::copy(SourceTree() / "samples/north-coast-photos", photos);
  }

  std::string PhotoFiles() const {
    std::string line = "files|" + photos.native();
    for (const std::string& name : kPhotos) line += '|' + name;
    return line;
  }

  // Runs the program with these steps to its end, and gives its log without the steps done.
  std::vector<std::string> Run(const std::string& steps, std::vector<std::string> arguments = {}) {
    RemoveFile(log);
    ProgramProcess program(folder / "data", log, steps, arguments);
    EXPECT_TRUE(program.WaitForEnd()) << Lines(LinesOf(log));
    std::vector<std::string> lines = LinesOf(log);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("done: "); });
    return lines;
  }

  TempFolder folder;
  const fs::path program = folder / "data/velarion-ap";
  const fs::path track = folder / "trip/north-coast.pvx";
  const fs::path photos = folder / "trip/north-coast-photos";
  const fs::path log = folder / "log.txt";
  LocalService service;
};

struct TrackPoint {
  DateTime utc;
  GeoPoint position;
};

// The points of the program's text track file: date, time in UTC, latitude, longitude, ...
std::vector<TrackPoint> TextTrack(const fs::path& file) {
  std::vector<TrackPoint> points;
  for (const std::string& line : LinesOf(file)) {
    const std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() < 4) continue;
    std::vector<int> parts;
    for (const auto& [text, separator] : {std::pair{fields[0], '/'}, {fields[1], ':'}}) {
      for (const std::string_view part : Split(text, separator)) {
        parts.push_back(ParseInteger(part).value_or(-1));
      }
    }
    if (parts.size() != 6) continue;
    const std::optional<DateTime> utc =
        MakeDateTime({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]});
    const std::optional<double> latitude = ParseNumber(fields[2]);
    const std::optional<double> longitude = ParseNumber(fields[3]);
    if (utc && latitude && longitude) points.push_back({*utc, {*latitude, *longitude}});
  }
  return points;
}

// Open the sample track and its photos, put the camera's clock two minutes ahead, match again and
// write the positions into the photos, export the track, sign up and publish the trip; start again,
// see the history, open the trip again and comment on a photo; start once more and find the
// comment.
TEST_F(MainRoad, FromTheSampleTripToItsPublishedPageAndBack) {
  const std::string gpx = (folder / "exports/north-coast.gpx").native();
  fs::create_directories(folder / "exports");
  std::vector<std::string> said =
      Run(Lines({"box|Loading photos now?|Yes",
                 "box|save longitude and latitude|Yes",
                 PhotoFiles(),
                 "pick|TForm16|ListView1|0",
                 "click|TForm16|Button1",
                 "rows|TForm1|StringGrid2|6",
                 "click|TForm1|SpeedButton5",
                 "click|TForm1|suiArrowButton9",
                 "click|TForm1|suiArrowButton9",
                 "click|TForm1|BitBtn25",
                 "rows|TForm1|StringGrid2|6",
                 "click|TForm1|SpeedButton4",
                 "pick|TForm1|cboFileTypeList|3",
                 "files|" + (folder / "exports").native() + "|north-coast.gpx",
                 "click|TForm1|ConvertToNMEA",
                 "click|TForm1|SpeedButton17",
                 "click|TForm13|Button1",
                 "type|TForm13|Edit1|" + kAlice.user,
                 "type|TForm13|Edit2|" + kAlice.password,
                 "click|TForm13|Button2",
                 "type|Tfm_upload|Edit9|coast",
                 "type|Tfm_upload|Edit11|North coast in two days",
                 "type|Tfm_upload|Memo1|Wind and harbours",
                 "click|Tfm_upload|BitBtn6",
                 "close|Tfm_upload",
                 "gone|Tfm_upload",
                 "close|TForm1"}),
          {track.native()});
  EXPECT_THAT(said, Contains("box: Save Geotagging Location tags -> OK"));
  EXPECT_THAT(said, Contains("box: Upload success -> OK"));

  // The sign-up page was opened, and then the trip's result page.
  const std::vector<std::string> opened = LinesOf(folder / "opened.txt");
  ASSERT_THAT(opened, SizeIs(2));
  EXPECT_THAT(opened[0], HasSubstr("/index_sign_agree.php"));
  const std::string name = opened[1].substr(opened[1].rfind('=') + 1);
  const fs::path home = service.data() / "ftp/www" / kAlice.user;
  EXPECT_THAT(FolderContents(home / name), SizeIs(3 * kPhotos.size()));
  EXPECT_EQ(service.Query("SELECT COUNT(*), MAX(urladdress) FROM map_01"), "1 " + name + ".html");
  EXPECT_EQ(service.Query("SELECT COUNT(*) FROM map_story"), "6");

  // The camera's clock is kept beside the photos, and each photo has the position at which the
  // published track was two minutes before the camera's time.
  EXPECT_THAT(ReadFile(photos / "Photo_Time_Interval.ini"), HasSubstr("Minute=2"));
  const std::vector<TrackPoint> points = TextTrack(home / (name + ".txt"));
  ASSERT_THAT(points, SizeIs(testing::Gt(100U)));
  for (const std::string& photo : kPhotos) {
    const PhotoProperties written = ReadPhotoExif(photos / photo);
    ASSERT_TRUE(written.position() && written.capture_time) << photo;
    const DateTime wanted = *written.capture_time - 2min;
    const auto nearest = std::min_element(points.begin(), points.end(), [&](auto& a, auto& b) {
      return std::chrono::abs(a.utc - wanted) < std::chrono::abs(b.utc - wanted);
    });
    EXPECT_LT(std::chrono::abs(nearest->utc - wanted), 30s) << photo;
    EXPECT_NEAR(written.position()->latitude, nearest->position.latitude, 2e-3) << photo;
    EXPECT_NEAR(written.position()->longitude, nearest->position.longitude, 2e-3) << photo;
  }

  // The export holds every point of the track; the text repeats the last of each segment.
  const std::string exported = ReadFile(gpx);
  EXPECT_THAT(exported, StartsWith("<?xml"));
  size_t points_exported = 0;
  for (size_t at = 0; (at = exported.find("<trkpt ", at)) != std::string::npos; ++at) {
    ++points_exported;
  }
  std::set<DateTime> times;
  for (const TrackPoint& point : points) times.insert(point.utc);
  EXPECT_EQ(points_exported, times.size());

  const std::vector<std::string> history = LinesOf(program / "PhotoRecord.csv");
  EXPECT_THAT(history, Contains("north-coast.pvx"));

  // Started again: the history shows the trip, and in the plain mode a photo gets a comment.
  said = Run(Lines(
      {"pick|TForm1|ComboBox5|0", "click|TForm1|SpeedButton3", "rows|TForm1|StringGrid10|3",
       "note|TForm1|StringGrid10", "box|Loading photos now?|Yes", PhotoFiles(),
       "pick|TForm1|StringGrid10|0", "rows|TForm1|StringGrid2|6", "pick|TForm1|StringGrid2|2",
       "type|TForm1|Memo2|Gulls over the harbour", "click|TForm1|Save_comment", "close|TForm1"}));
  ASSERT_THAT(said, Contains(StartsWith("StringGrid10=")));
  EXPECT_THAT(*std::find_if(said.begin(), said.end(),
                            [](auto& line) { return line.starts_with("StringGrid10="); }),
              AllOf(HasSubstr("north-coast.pvx;2024/05/04 08:59:29;2024/05/05 11:26:30;"),
                    HasSubstr("north-coast_20240504.PVX")));
  EXPECT_THAT(ReadFile(photos / "tag/IMG_0003.htm"), HasSubstr("Gulls over the harbour"));

  // Once more: the comment is there when the photo is shown.
  said = Run(Lines({"box|Loading photos now?|Yes", PhotoFiles(), "pick|TForm16|ListView1|0",
                    "click|TForm16|Button1", "rows|TForm1|StringGrid2|6",
                    "pick|TForm1|StringGrid2|2", "note|TForm1|Memo2", "close|TForm1"}),
             {track.native()});
  EXPECT_THAT(said, Contains("Memo2=Gulls over the harbour"));
}

}  // namespace
}  // namespace velarion
