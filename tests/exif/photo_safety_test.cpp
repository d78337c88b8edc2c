// Whatever happens while a photo is replaced, it is the old one or the new one.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>

#include "base/errors.h"
#include "base/files.h"
#include "camera_photo.h"
#include "exif/geotag_writer.h"
#include "exif/rotation.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Pair;

// Tag and Turn give both writers one signature, so that a Writer can hold either as a plain
// function pointer.
std::optional<FileFailure> Tag(const fs::path& photo) {
  return WriteBatchPhotoGeotag(photo, {{1, 2}});
}

std::optional<FileFailure> Turn(const fs::path& photo) { return RotatePhoto(photo); }

struct Writer {
  const char* name;
  decltype(&Tag) change;
  bool full_segment = false;  // the photo's EXIF segment is padded to its largest size
};

class PhotoSafety : public testing::TestWithParam<Writer> {
 protected:
  // Makes one undisturbed change to learn the expected new bytes, then puts the old photo back.
  // The tests compare whole files, so a writer must produce the same bytes each time it is given
  // the same photo.
  PhotoSafety() {
    folder_.Write("test.jpg", "the user's own");
    EXPECT_FALSE(Change());
    new_ = ReadFile(photo_);
    folder_.Write(photo_, old_);
  }

  std::optional<FileFailure> Change() const { return GetParam().change(photo_); }

  // Compares the whole folder listing, so a temporary file left behind fails the test just as a
  // damaged photo or a touched neighbour does.
  void ExpectOnly(const std::string& photo) const {
    EXPECT_THAT(FolderContents(folder_.path()),
                ElementsAre(Pair("a.jpg", photo), Pair("test.jpg", "the user's own")));
  }

  // Members are initialised in the order of declaration: photo_ writes old_ into folder_, so both
  // must stay above it.
  const TempFolder folder_;
  const std::string old_ =
      GetParam().full_segment ? MakePaddedCameraPhoto({}, true, 65535) : MakeCameraPhoto();
  const fs::path photo_ = folder_.Write("a.jpg", old_);
  std::string new_;
};

TEST_P(PhotoSafety, EachFailingFileOperationIsReportedOrHarmless) {
  int failures = 0;
  bool struck = true;
  // Round n fails the nth file operation. The loop ends with the first round in which the change
  // needs fewer than n operations, so nothing was struck and the change succeeds.
  for (int n = 1; struck; ++n) {
    folder_.Write(photo_, old_);
    bool failed = false;
    {
      const FileFaults faults(folder_.path(), FileFaults::FailCall(n));
      failed = Change().has_value();
      struck = faults.struck();
    }
    // Faults are out of scope by now, so they can't hit the reads of this check. A reported
    // failure must leave the old photo, and silence must mean the new one.
    ExpectOnly(failed ? old_ : new_);
    failures += failed;
  }
  EXPECT_EQ(failures, 7);  // open, read, create, write, sync, close, rename
}

TEST_P(PhotoSafety, AFullDiskAndAReadOnlyFolderChangeNothing) {
  for (const FileFaults::Rule& rule : {FileFaults::FullDisk(), FileFaults::ReadOnly()}) {
    const FileFaults faults(folder_.path(), rule);
    EXPECT_TRUE(Change());
    // Here the fault is still in force, so the folder has to stay readable under both rules.
    ExpectOnly(old_);
  }
}

TEST_P(PhotoSafety, AKillBeforeAnyFileOperationLeavesAWholePhoto) {
  int kills = 0;
  // The status starts at 1 just to enter the loop. Round k kills the child before its operation
  // number k, counted from 0; the first child that gets through exits with 0 and ends the loop.
  for (int status = 1; status != 0; kills += WIFSIGNALED(status)) {
    folder_.Write(photo_, old_);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int calls = 0;
      const FileFaults faults(folder_.path(),
                              [&](FileCall) { return calls++ == kills ? raise(SIGKILL) : 0; });
      std::ignore = Change();
      // Leaves at once, so that the child neither runs the rest of the test nor the exit handlers
      // it inherited from the parent.
      _exit(0);
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Looks at the photo alone: a killed child can't tidy up, so other files may remain, and later
    // rounds must cope with them.
    ASSERT_THAT(ReadFile(photo_), AnyOf(old_, new_));
  }
  EXPECT_GE(kills, 7);
}

TEST_P(PhotoSafety, AReadOnlyPhotoBecomesWritableAndKeepsItsRating) {
  const bool rated = setxattr(photo_.c_str(), "user.rating", "5", 1, 0) == 0;  // where supported
  fs::permissions(photo_, fs::perms(0440));
  EXPECT_FALSE(Change());
  ExpectOnly(new_);
  EXPECT_EQ(fs::status(photo_).permissions(), fs::perms(0640));
  // With a size of 0, getxattr returns the length of the value, 1 for "5", or -1 if there is no
  // such attribute.
  EXPECT_EQ(getxattr(photo_.c_str(), "user.rating", nullptr, 0), rated ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Writers, PhotoSafety,
                         testing::Values(Writer{"Geotag", &Tag},
                                         Writer{"GeotagInPadding", &Tag, true},
                                         Writer{"Rotation", &Turn}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velarion
