// The commands of a trip that make reduced copies, turn photos and save the geotags, on real files.

#include <gmock/gmock.h>

#include "base/files.h"
#include "exif/photo_properties.h"
#include "support/file_faults.h"
#include "support/jpeg_builder.h"
#include "support/staged_trip.h"
#include "trip/photos/comments.h"
#include "trip/photos/photo_copies.h"
#include "trip/photos/photo_files.h"
#include "trip/photos/save_geotags.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The staged track begins here, where the written degrees, minutes and hundredths are exact.
constexpr GeoPoint kFirstPoint = {25.0, 121.5};

// The photo list starts empty and each test stages the files it needs. A photo on point 0 must end
// up with exactly kFirstPoint, so positions read back from files can be compared without a
// tolerance.
class PhotoCommands : public testing::Test {
 protected:
  PhotoCommands() { StageTrack(test_, StagedPoints(3, kFirstPoint)); }

  Workspace& workspace() { return test_.workspace; }
  PhotoGrid& photos() { return test_.workspace.trip.photos; }
  std::filesystem::path CopyFolder() const { return test_.workspace.folders.photo_copies(); }

  TestWorkspace test_;
};

TEST_F(PhotoCommands, CopiesAreMadeOfEveryPlacedPhotoThatCanBeDecoded) {
  MakeReducedPhotoCopies(workspace());
  // Without photos not even the folder for the copies is created.
  EXPECT_FALSE(std::filesystem::exists(CopyFolder()));

  StagePhoto(test_, "a.jpg", 0, {700, 500});
  // Photo b has a point but bytes that are no picture, while c is a sound picture without a point.
  // Each is left without copies for a different reason.
  test_.folder.Write(StagePhoto(test_, "b.jpg", 1).file, "damaged");
  StagePhoto(test_, "c.jpg", std::nullopt);
  // Two leftovers are planted: one under the name of a copy of b, which gets no new copies, and
  // one where a's reduced copy belongs. The first has to vanish and the second has to be
  // overwritten.
  test_.folder.Write(CopyFolder() / "S-b.jpg", "an older copy");
  test_.folder.Write(CopyFolder() / "a.jpg", "an earlier trip's copy");
  MakeReducedPhotoCopies(workspace());

  ASSERT_TRUE(photos()[0].copies);
  // The reduced copy is 640 wide and keeps the proportions: 500 * 640 / 700 is 457.1, so 457. The
  // small one is 80 by 60 although the photo is 7 to 5, so its size does not follow the photo's
  // proportions.
  EXPECT_EQ(photos()[0].copies->reduced_size, (PixelSize{640, 457}));
  EXPECT_EQ(ReadPhotoExif(photos()[0].copies->reduced).size, (PixelSize{640, 457}));
  EXPECT_EQ(ReadPhotoExif(photos()[0].copies->small).size, (PixelSize{80, 60}));
  EXPECT_FALSE(photos()[1].copies || photos()[2].copies);
  EXPECT_THAT(FolderContents(CopyFolder()),
              ElementsAre(testing::Key("P-a.jpg"), testing::Key("S-a.jpg"), testing::Key("a.jpg")));
  // There is exactly one message; it names the photo that failed and not the one that worked.
  EXPECT_THAT(test_.prompts.messages,
              ElementsAre(AllOf(HasSubstr("b.jpg"), Not(HasSubstr("a.jpg")))));
}

TEST_F(PhotoCommands, ATurnedPhotoGetsNewCopiesFittedInStepsAndTagged) {
  Photo& photo = StagePhoto(test_, "a.jpg", 0, {700, 500});
  MakeReducedPhotoCopies(workspace());
  TurnPhoto(workspace(), 0);

  EXPECT_EQ(photo.size, (PixelSize{500, 700}));
  ASSERT_TRUE(photo.copies);
  // Both sides are 0.91 of the turned photo: 500 * 0.91 = 455 and 700 * 0.91 = 637. Fitting it
  // straight to a height of 640 would give 457 by 640 instead.
  EXPECT_EQ(photo.copies->reduced_size, (PixelSize{455, 637}));
  EXPECT_EQ(ReadPhotoExif(photo.copies->pda).size, (PixelSize{165, 220}));
  for (const auto& copy : photo.copies->files()) {
    EXPECT_EQ(ReadPhotoExif(copy).position(), kFirstPoint) << copy;
  }
  EXPECT_TRUE(workspace().trip.photo_list_edited);
}

TEST_F(PhotoCommands, WithoutATrackOnlyThePhotoTurns) {
  Photo& photo = StagePhoto(test_, "a.jpg", 0);
  MakeReducedPhotoCopies(workspace());
  // The map holds names with their bytes, so comparing it later shows that no copy was added,
  // removed or rewritten.
  const std::map<std::string, std::string> copies = FolderContents(CopyFolder());
  workspace().trip.track.reset();
  TurnPhoto(workspace(), 0);

  EXPECT_EQ(photo.size, (PixelSize{48, 64}));
  EXPECT_FALSE(photo.copies);  // they show the photo as it was, and are made again when needed
  EXPECT_EQ(FolderContents(CopyFolder()), copies);
  EXPECT_FALSE(workspace().trip.photo_list_edited);
}

TEST_F(PhotoCommands, APhotoThatCannotBeTurnedStaysAsItWas) {
  Photo& photo = StagePhoto(test_, "a.jpg", 0);
  MakeReducedPhotoCopies(workspace());
  const PhotoCopySet copies = *photo.copies;
  // Cut off after 300 bytes, the file can no longer be turned. The error must leave the file, the
  // stored size and the copies as they are, or the list would describe a photo that does not
  // exist.
  const std::string cut = MakeJpeg().substr(0, 300);
  test_.folder.Write(photo.file, cut);

  EXPECT_THROW(TurnPhoto(workspace(), 0), Error);
  EXPECT_EQ(ReadFile(photo.file), cut);
  EXPECT_EQ(photo.size, (PixelSize{64, 48}));
  EXPECT_EQ(photo.copies->reduced, copies.reduced);
  EXPECT_EQ(ReadPhotoExif(copies.reduced).size, (PixelSize{64, 48}));
}

// The moment at which a photo without capture time was loaded goes into its copies only.
TEST_F(PhotoCommands, SavedGeotagsKeepTheDatesOfAPhotoWithoutCaptureTime) {
  // The first round answers the question with yes, the second with no. Both use the same
  // workspace, so the list and the messages are emptied before each.
  for (const bool agreed : {true, false}) {
    SCOPED_TRACE(agreed);
    photos().clear();
    test_.prompts.messages.clear();
    Photo& timed = StagePhoto(test_, "a.jpg", 0);
    timed.has_capture_time = true;
    // Both photos lie on point 0, so one position fits every check below; they differ in that only
    // a has a capture time.
    StagePhoto(test_, "b.jpg", 0);
    MakeReducedPhotoCopies(workspace());
    const std::string untagged = ReadFile(photos()[0].file);

    test_.prompts.answers = {agreed};
    SaveGeotags(workspace());

    // The copies are tagged whatever the answer was, and b's copies get its camera_time although
    // that is only the moment of loading.
    for (const Photo& photo : photos()) {
      const PhotoProperties copy = ReadPhotoExif(photo.copies->reduced);
      EXPECT_EQ(copy.position(), kFirstPoint);
      EXPECT_EQ(copy.capture_time, photo.camera_time);
    }
    if (!agreed) {
      EXPECT_EQ(ReadFile(photos()[0].file), untagged);
      continue;
    }
    const PhotoProperties timed_photo = ReadPhotoExif(photos()[0].file);
    EXPECT_EQ(timed_photo.position(), kFirstPoint);
    EXPECT_EQ(timed_photo.capture_time, photos()[0].camera_time);
    const PhotoProperties untimed_photo = ReadPhotoExif(photos()[1].file);
    EXPECT_EQ(untimed_photo.position(), kFirstPoint);
    // The photo's own file gets the position but no date, since a time of loading would pass for
    // the time the picture was taken.
    EXPECT_FALSE(untimed_photo.date_time_original);
    EXPECT_THAT(test_.prompts.messages, ElementsAre("Save Geotagging Location tags"));
  }
}

// The copies go with their photo, over stale ones of no listed photo, or nothing moves at all.
TEST_F(PhotoCommands, ARenamedPhotoTakesItsCopiesAlongOrStaysAsItWas) {
  StagePhoto(test_, "a.jpg", 0);
  StagePhoto(test_, "b.jpg", 1);
  MakeReducedPhotoCopies(workspace());
  const std::map<std::string, std::string> copies = FolderContents(CopyFolder());
  const std::filesystem::path a = photos()[0].file;
  {
    // The second call in the folder of copies fails, when the first has already gone through.
    // Whatever was renamed by then has to go back, so that photo, list and copies still fit
    // together.
    const FileFaults faults(CopyFolder(), FileFaults::FailCall(2));
    EXPECT_THROW(static_cast<void>(RenamePhoto(workspace(), 0, "harbour")), FileError);
  }
  EXPECT_EQ(photos()[0].file, a);
  EXPECT_TRUE(FileExists(a));
  EXPECT_EQ(photos()[0].copies->reduced, CopyFolder() / "a.jpg");
  EXPECT_EQ(FolderContents(CopyFolder()), copies);

  EXPECT_FALSE(RenamePhoto(workspace(), 0, "b"));  // the name of b's copies
  // The stale S-harbour.jpg belongs to no listed photo and may be replaced. With P-a.jpg gone the
  // set is incomplete, which must not stop the renaming: there is simply no P-harbour.jpg
  // afterwards.
  test_.folder.Write(CopyFolder() / "S-harbour.jpg", "a stale copy");
  std::filesystem::remove(CopyFolder() / "P-a.jpg");
  ASSERT_TRUE(RenamePhoto(workspace(), 0, "harbour"));
  EXPECT_EQ(photos()[0].file, a.parent_path() / "harbour.jpg");
  EXPECT_THAT(
      FolderContents(CopyFolder()),
      ElementsAre(testing::Key("P-b.jpg"), testing::Key("S-b.jpg"), testing::Key("S-harbour.jpg"),
                  testing::Key("b.jpg"), testing::Key("harbour.jpg")));
  // A size can be read here only if the stale text has given way to a's real small copy.
  EXPECT_EQ(ReadPhotoExif(photos()[0].copies->small).size, (PixelSize{80, 60}));
}

TEST_F(PhotoCommands, BackupsAreReportedDoneOnlyWhenEveryPhotoIsCopied) {
  const std::filesystem::path a = StagePhoto(test_, "a.jpg", 0).file;
  const std::filesystem::path b = StagePhoto(test_, "b.jpg", std::nullopt).file;
  const std::filesystem::path backups = a.parent_path() / "GeoPhoto";
  test_.folder.Write(backups / "a.jpg", "an older backup");
  {
    // Neither photo can be copied now, so one message names both and the report of success stays
    // away. The older backup must keep its bytes.
    const FileFaults read_only(backups, FileFaults::ReadOnly());
    BackUpPhotos(workspace());
  }
  EXPECT_THAT(test_.prompts.messages,
              ElementsAre(AllOf(HasSubstr("a.jpg"), HasSubstr("b.jpg"), Not(HasSubstr("Backup")))));
  EXPECT_THAT(FolderContents(backups), ElementsAre(std::pair("a.jpg", "an older backup")));

  test_.prompts.messages.clear();
  BackUpPhotos(workspace());
  // Once the folder can be written, the older backup of a is replaced, and b is copied although it
  // has no point.
  EXPECT_THAT(test_.prompts.messages, ElementsAre("Backup photos"));
  EXPECT_EQ(ReadFile(backups / "a.jpg"), ReadFile(a));
  EXPECT_EQ(ReadFile(backups / "b.jpg"), ReadFile(b));

  std::filesystem::remove_all(backups);
  // Without a folder no photo can be backed up, so the whole command ends with an Error instead of
  // a message that lists the photos.
  test_.folder.Write(backups, "a file where the folder belongs");
  EXPECT_THROW(BackUpPhotos(workspace()), Error);
}

TEST_F(PhotoCommands, AnEditedCommentIsCleanedAndGoesToTheOnlyPhotoOfItsPoint) {
  StagePhoto(test_, "a.jpg", 1);
  SaveEditedComment(workspace(), 0, "<BODY>\r\n<P><B>粗體</B></P></BODY>");
  // The line break and the paragraph tags are gone, with a <BR> where the paragraph began. The
  // description keeps the upper-case tags, while the tag page below has them in lower case.
  EXPECT_EQ(photos()[0].description, "<BODY><BR><B>粗體</B></BODY>");
  EXPECT_THAT(ReadFile(TagPagePath(photos()[0].file)), HasSubstr("<br><b>粗體</b>"));
  // As long as a point may have several photos, the comment of one of them is not passed on to the
  // point.
  EXPECT_FALSE(workspace().trip.track->photo_links.contains(1));

  workspace().options.several_photos_per_point = false;
  SaveEditedComment(workspace(), 0, "<P>one</P>");
  EXPECT_EQ(workspace().trip.track->photo_links.at(1).description, "one");
  // An empty comment does not wipe out the text that the point already has.
  SaveEditedComment(workspace(), 0, "");
  EXPECT_EQ(workspace().trip.track->photo_links.at(1).description, "one");
}

}  // namespace
}  // namespace velarion
