#include <gmock/gmock.h>

#include "base/files.h"
#include "exif/photo_properties.h"
#include "pages/album/tag_page.h"
#include "pages/album/tag_page_reader.h"
#include "support/file_faults.h"
#include "support/jpeg_builder.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/photos/comments.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photo_files.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A track of 08:00 to 08:16:30 UTC, and a camera eight hours ahead that says so in its folder.
class PhotoFolder : public testing::Test, protected TestWorkspace {
 protected:
  PhotoFolder() {
    const fs::path track =
        folder.Write("logger/trip.pvx",
                     TrackBuilder().Start({2024, 5, 1, 8, 0, 0}, {-33.0, -70.5}).Walk(99).bytes());
    EXPECT_TRUE(OpenTrackFile(workspace, {track}));
    folder.Write("photos/Photo_Time_Interval.ini",
                 "[Time]\r\nYear=0\r\nMonth=0\r\nDay=0\r\nHour=8\r\nMinute=0\r\nSecond=0\r\n");
    prompts.messages.clear();
    prompts.questions.clear();
  }

  fs::path Photo(const std::string& name, const std::string& bytes) {
    files.push_back(folder.Write("photos/" + name, bytes));
    return files.back();
  }
  static std::string TakenAt(const char* time) { return MakeJpeg({.capture_time = time}); }

  std::vector<fs::path> files;
};

TEST_F(PhotoFolder, GoodPhotosAreTaggedAndEveryOtherIsNamedOrLeftAlone) {
  const fs::path good = Photo("good.jpg", TakenAt("2024:05:01 16:05:00"));
  const fs::path later = Photo("later.jpg", TakenAt("2024:05:01 16:10:03"));
  const fs::path locked = Photo("locked.jpg", TakenAt("2024:05:01 16:12:00"));
  const fs::path empty = Photo("empty.jpg", "");
  const std::string cut = TakenAt("2024:05:01 16:06:00").substr(0, 40);
  const fs::path damaged = Photo("damaged.jpg", cut);
  const fs::path undated = Photo("undated.jpg", MakeJpeg());
  const fs::path old = Photo("old.jpg", TakenAt("1999:12:31 23:59:59"));
  const fs::path impossible = Photo("impossible.jpg", TakenAt("2024:02:30 16:05:00"));
  std::map<fs::path, std::string> before;
  for (const fs::path& file : files) before[file] = ReadFile(file);

  prompts.chosen_files = {files};
  prompts.answers = {true, true, true};
  {
    const FileFaults read_only(locked, FileFaults::ReadOnly());
    OpenPhotoFiles(workspace);
  }

  std::vector<std::string> names;
  for (const auto& photo : workspace.trip.photos) names.push_back(photo.file.filename());
  EXPECT_THAT(names,
              ElementsAre("good.jpg", "later.jpg", "locked.jpg", "damaged.jpg", "undated.jpg"))
      << "the undated ones have the moment of loading, which is later here";
  for (const auto& [file, latitude] : {std::pair{good, -32.97}, {later, -32.94}}) {
    const std::optional<GeoPoint> written = ReadPhotoExif(file).position();
    ASSERT_TRUE(written) << file;
    EXPECT_NEAR(written->latitude, latitude, 1e-5);  // hundredths of a second of arc
    EXPECT_NEAR(written->longitude, -70.5, 1e-5);
  }
  for (const fs::path& file : {locked, empty, damaged, undated, old, impossible}) {
    EXPECT_EQ(ReadFile(file), before[file]) << file;
  }
  const std::string all = testing::PrintToString(prompts.messages);
  EXPECT_THAT(all,
              AllOf(HasSubstr("old.jpg"), HasSubstr("impossible.jpg"), HasSubstr("locked.jpg")));
  EXPECT_THAT(all,
              AllOf(Not(HasSubstr("Save Geotagging Location tags")), Not(HasSubstr("good.jpg"))));
}

}  // namespace
}  // namespace velarion
