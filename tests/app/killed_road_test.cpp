#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <functional>

#include "app/support/program_process.h"
#include "base/files.h"
#include "base/ini_document.h"
#include "base/text.h"
#include "exif/photo_properties.h"
#include "support/local_service.h"
#include "support/scripted_server.h"
#include "support/source_tree.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<std::string> kPhotos = {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG",
                                          "IMG_0004.JPG", "IMG_0005.JPG", "IMG_0006.JPG"};

// Waits for the first file of a folder that a rename puts into place, which is how the program
// replaces every file that it writes.
class FirstReplacement {
 public:
  explicit FirstReplacement(const fs::path& folder)
      : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_TO), 0) << folder;
  }
  ~FirstReplacement() { ::close(descriptor_); }

  // The name of the first file that `wanted` takes, or nothing when none came in time or the
  // program ended first.
  std::optional<std::string> Wait(ProgramProcess& program,
                                  const std::function<bool(std::string_view)>& wanted) {
    const auto limit = std::chrono::steady_clock::now() + 2min;
    alignas(inotify_event) char buffer[4096];
    while (std::chrono::steady_clock::now() < limit && program.running()) {
      pollfd ready{descriptor_, POLLIN, 0};
      if (::poll(&ready, 1, 20) <= 0) continue;
      const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string name = event->len > 0 ? event->name : "";
        if (wanted(name)) return name;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return std::nullopt;
  }

 private:
  int descriptor_;
};

bool IsJpegWhole(const std::string& bytes) {
  return bytes.size() > 4 && bytes.starts_with("\xFF\xD8") && bytes.ends_with("\xFF\xD9");
}

// Where the program is killed: the moment, what it is doing then, and the folder and the file whose
// replacement is the signal.
enum class Moment { kGeotags, kPages, kExport, kHistory, kSettings };

// A user's trip and one comment on it, written in a run that ends as it should.
struct KilledRoad : testing::TestWithParam<Moment> {
  KilledRoad() {
    folder.Write(program / "velarion-ap.ini", StartedUserSettings(service.SettingsText()).Text());
    fs::create_directories(track.parent_path());
    fs::create_directories(exports);
    fs::copy_file(SourceTree() / "samples/north-coast.pvx", track);
    fs::copy_file(track, another_track);
    fs::copy(SourceTree() / "samples/north-coast-photos", photos);
    for (const std::string& name : kPhotos) originals[name] = ReadFile(photos / name);

    ProgramProcess run(folder / "data", log,
                       OpenTrip(false) + Lines({"pick|TForm1|StringGrid2|2",
                                                "type|TForm1|Memo2|Gulls over the harbour",
                                                "click|TForm1|Save_comment", "close|TForm1"}),
                       {track.native()});
    EXPECT_TRUE(run.WaitForEnd()) << LogText();
    comment_page = ReadFile(photos / "tag/IMG_0003.htm");
    EXPECT_THAT(comment_page, HasSubstr("Gulls over the harbour"));
    EXPECT_THAT(ReadFile(program / "PhotoRecord.csv"), HasSubstr("north-coast.pvx"));
  }

  // The trip opened with its photos, the positions written into them or not.
  std::string OpenTrip(bool geotags) const {
    std::string files = "files|" + photos.native();
    for (const std::string& name : kPhotos) files += '|' + name;
    return (geotags ? "box|save longitude and latitude|Yes\n" : "") +
           Lines({"box|Loading photos now?|Yes", files, "pick|TForm16|ListView1|0",
                  "click|TForm16|Button1", "rows|TForm1|StringGrid2|6"});
  }

  std::string LogText() const { return FileExists(log) ? ReadFile(log) : std::string(); }

  TempFolder folder;
  LocalService service;
  const fs::path program = folder / "data/velarion-ap";
  const fs::path track = folder / "trip/north-coast.pvx";
  const fs::path another_track = folder / "trip/north-coast-again.pvx";
  const fs::path photos = folder / "trip/north-coast-photos";
  const fs::path exports = folder / "exports";
  const fs::path log = folder / "log.txt";
  std::map<std::string, std::string> originals;
  std::string comment_page;
};

// Killed with SIGKILL at a moment when it replaces files of the main road: the positions going
// into the photos, the trip's pages, an export of four files, the history and the settings. Nothing
// of the photos, the track, the comment or the history is lost or half written, and the program
// starts again as it was left, without the first-run questions, and finishes the job.
TEST_P(KilledRoad, LosesNothingAndStartsAgainCleanly) {
  ASSERT_FALSE(HasFailure());
  const auto named = [](std::string file) {
    return [file](std::string_view name) { return name == file; };
  };
  struct KillPoint {
    std::string steps;
    fs::path folder;
    std::function<bool(std::string_view)> wanted;
    fs::path opened;
  };
  const std::map<Moment, KillPoint> points = {
      {Moment::kGeotags,
       {OpenTrip(true), photos, [](std::string_view name) { return name.ends_with(".JPG"); }}},
      {Moment::kPages,
       {OpenTrip(false), program / "html",
        [](std::string_view name) { return name.ends_with(".html"); }}},
      {Moment::kExport,
       {"pick|TForm1|ComboBox5|1\n" + OpenTrip(false) +
            Lines({"click|TForm1|SpeedButton4", "pick|TForm1|cboFileTypeList|8",
                   "files|" + exports.native() + "|line.shp", "click|TForm1|ConvertToNMEA"}),
        exports, [](std::string_view name) { return name.starts_with("line."); }}},
      {Moment::kHistory,
       {OpenTrip(false) + "close|TForm1\n", program, named("PhotoRecord.csv"), another_track}},
      {Moment::kSettings, {"pick|TForm1|ComboBox5|1\n", program, named("velarion-ap.ini")}},
  };
  const KillPoint& point = points.at(GetParam());
  RemoveFile(log);
  {
    FirstReplacement replaced(point.folder);
    const fs::path opened = point.opened.empty() ? track : point.opened;
    ProgramProcess run(folder / "data", log, point.steps, {opened.native()});
    const std::optional<std::string> file = replaced.Wait(run, point.wanted);
    run.Kill();
    ASSERT_TRUE(file) << LogText();
  }

  const std::string sample = ReadFile(SourceTree() / "samples/north-coast.pvx");
  EXPECT_EQ(ReadFile(track), sample);
  EXPECT_EQ(ReadFile(another_track), sample);
  for (const std::string& name : kPhotos) {
    const std::string bytes = ReadFile(photos / name);
    if (bytes == originals[name]) continue;
    EXPECT_TRUE(IsJpegWhole(bytes) && ReadPhotoExif(photos / name).position()) << name;
  }
  EXPECT_EQ(ReadFile(photos / "tag/IMG_0003.htm"), comment_page);
  EXPECT_THAT(ReadFile(program / "PhotoRecord.csv"), HasSubstr("north-coast.pvx"));
  EXPECT_THAT(ReadFile(program / "velarion-ap.ini"), HasSubstr("setLanguage=1"));

  // Started again, it opens the trip with the comment, as a run that was never broken off, and
  // puts the positions into the photos; what the killed run left half done is gone.
  RemoveFile(log);
  ProgramProcess again(
      folder / "data", log,
      OpenTrip(true) + Lines({"pick|TForm1|StringGrid2|2", "note|TForm1|Memo2", "close|TForm1"}),
      {track.native()});
  ASSERT_TRUE(again.WaitForEnd()) << LogText();
  EXPECT_THAT(LogText(), HasSubstr("Memo2=Gulls over the harbour\n"));
  for (const std::string& name : kPhotos) {
    EXPECT_TRUE(ReadPhotoExif(photos / name).position()) << name;
  }
  for (const fs::path& kept : {photos, photos / "tag", program, program / "html"}) {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(kept)) {
      const std::string name = entry.path().filename();
      if (name.starts_with(".velarion-")) left.push_back(name);
    }
    EXPECT_THAT(left, IsEmpty()) << kept;
  }
}

std::string MomentName(const testing::TestParamInfo<Moment>& moment) {
  static const char* const kNames[] = {"Geotags", "Pages", "Export", "History", "Settings"};
  return kNames[static_cast<int>(moment.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledRoad,
                         testing::Values(Moment::kGeotags, Moment::kPages, Moment::kExport,
                                         Moment::kHistory, Moment::kSettings),
                         MomentName);

}  // namespace
}  // namespace velarion
