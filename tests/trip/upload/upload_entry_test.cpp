/*
 * Runs PrepareUpload and PreparePhotosOnlyUpload on a workspace in a test folder and checks the
 * trip they leave behind. The fixture opens a track, photos or both, and queued prompt answers
 * then steer the question asked when there are more than fifty photos. Pages, photo table and
 * track belong to one shared trip, so later calls within a test build on what earlier ones
 * changed.
 */
#include "trip/upload/upload_entry.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "support/jpeg_builder.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/photos/open_photos.h"
#include "trip/tracks/open_track_file.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Positions = std::vector<std::optional<GeoPoint>>;

class UploadEntry : public testing::Test {
 protected:
  // "00.jpg", "01.jpg" and so on, taken one a minute from 08:00.
  void OpenPhotos(const Positions& positions) {
    std::vector<std::filesystem::path> files;
    for (const std::optional<GeoPoint>& position : positions) {
      const std::string time = fmt::format("2024:05:01 08:{:02}:00", files.size());
      files.push_back(test_.folder.Write(fmt::format("photos/{:02}.jpg", files.size()),
                                         MakeJpeg({.capture_time = time, .position = position})));
    }
    // A single list holding the whole set answers one file dialogue, so the photos arrive in one
    // opening.
    test_.prompts.chosen_files = {files};
    OpenPhotoFiles(workspace_);
    // Drops what opening may have asked, so that tests count the questions of the preparation
    // alone.
    test_.prompts.questions.clear();
  }

  void OpenTrack() {
    OpenTrackFile(workspace_,
                  {test_.folder.Write("a.pvx", TrackBuilder().Start().Walk(400).bytes())});
  }

  TestWorkspace test_;
  // Both references point into test_, which therefore has to be declared before them.
  Workspace& workspace_ = test_.workspace;
  Trip& trip_ = workspace_.trip;
};

TEST_F(UploadEntry, AsksOverFiftyPhotosAndKeepsTheLast) {
  OpenTrack();
  OpenPhotos(Positions(52));

  EXPECT_FALSE(PrepareUpload(workspace_));
  EXPECT_THAT(test_.prompts.questions, ElementsAre(HasSubstr("50 at most")));
  // A linked web album lifts the limit: 52 photos pass without another question, as the total of 2
  // at the end confirms.
  trip_.web_album_linked = true;
  EXPECT_TRUE(PrepareUpload(workspace_));
  EXPECT_THAT(trip_.photo_table, SizeIs(52));

  trip_.web_album_linked = false;
  test_.prompts.answers = {true};
  EXPECT_TRUE(PrepareUpload(workspace_));
  ASSERT_THAT(trip_.photo_table, SizeIs(50));
  // Of 00 to 51 the last fifty stay, so the table now begins at 02.
  EXPECT_EQ(trip_.photo_table.front().photo_name, "02.jpg");

  EXPECT_TRUE(PrepareUpload(workspace_));
  EXPECT_THAT(test_.prompts.questions, SizeIs(2));
}

TEST_F(UploadEntry, AListThatWasEmptiedLeavesTheTrackAlone) {
  OpenTrack();
  OpenPhotos(Positions(2));
  trip_.photos.clear();
  trip_.photo_list_edited = true;

  EXPECT_TRUE(PrepareUpload(workspace_));

  EXPECT_EQ(trip_.pages.main_page, "");
  EXPECT_TRUE(FileExists(trip_.pages.track_page));
}

TEST_F(UploadEntry, PhotosAloneMakeATrackThatHasNoStatistics) {
  OpenPhotos({std::nullopt, GeoPoint{25, 121.5}, std::nullopt, GeoPoint{-33.5, -70.25}});
  test_.folder.Write(workspace_.folders.program / "Information2.csv", "");

  PreparePhotosOnlyUpload(workspace_);

  ASSERT_TRUE(trip_.track && trip_.photos_only);
  // A photo without a position takes that of the photo before it, as the third does; the first has
  // none before it and takes the next known one. Times run from 08:00 to 08:03, hence the period
  // of 3 minutes.
  EXPECT_EQ(ReadFile(workspace_.folders.program / "NoTrackup.txt"),
            "2024/05/01,08:00:00,25.000000,121.500000,0,0,0\r\n"
            "2024/05/01,08:01:00,25.000000,121.500000,0,0,0\r\n"
            "2024/05/01,08:02:00,25.000000,121.500000,0,0,0\r\n"
            "2024/05/01,08:03:00,-33.500000,-70.250000,0,0,0\r\n");
  EXPECT_EQ(trip_.period->end - trip_.period->start, std::chrono::minutes(3));
  EXPECT_EQ(TripStatistics::Of(trip_.track->statistics), TripStatistics());
  EXPECT_EQ(trip_.pages.main_page.filename(), "NoTrack.html");
  EXPECT_THAT(trip_.photo_table, SizeIs(4));
  EXPECT_FALSE(HasResumeRecords(workspace_.folders.program));

  // With the list marked as edited, PrepareUpload builds the track anew from the remaining photos,
  // one point for each.
  trip_.photos.pop_back();
  trip_.photo_list_edited = true;
  EXPECT_TRUE(PrepareUpload(workspace_));
  EXPECT_THAT(trip_.track->points, SizeIs(3));
  EXPECT_THAT(trip_.photo_table, SizeIs(3));
}

TEST_F(UploadEntry, PhotosAloneKeepTheFirstFiftyAfterOneQuestion) {
  OpenPhotos(Positions(52, GeoPoint{25, 121}));
  const PhotoGrid all = trip_.photos;

  PreparePhotosOnlyUpload(workspace_);
  EXPECT_THAT(test_.prompts.questions, ElementsAre(HasSubstr("?\r\n\r\nYes, the program")));
  EXPECT_FALSE(trip_.track);

  test_.prompts.answers = {true};
  PreparePhotosOnlyUpload(workspace_);
  ASSERT_THAT(trip_.photo_table, SizeIs(50));

  // Brings back the full 52, so that PrepareUpload has to ask as well. Without a recorded track
  // the first fifty are kept, 00 to 49, not the last fifty.
  trip_.photos = all;
  test_.prompts.questions.clear();
  test_.prompts.answers = {true};
  EXPECT_TRUE(PrepareUpload(workspace_));
  EXPECT_THAT(test_.prompts.questions, SizeIs(1));
  EXPECT_EQ(trip_.photos.back().photo_name, "49.jpg");
}

TEST_F(UploadEntry, PhotosWithoutAPositionAmongTheFirstFiftyMakeNoTrip) {
  Positions positions(51);
  // A position of 0, 0 counts as none. The one usable position belongs to the 51st photo, which
  // the cut to fifty removes, so nothing is left to make a track from.
  positions.front() = GeoPoint{0, 0};
  positions.back() = GeoPoint{25, 121};
  OpenPhotos(positions);
  test_.prompts.answers = {true};
  test_.prompts.messages.clear();

  PreparePhotosOnlyUpload(workspace_);

  EXPECT_FALSE(trip_.track || trip_.photos_only);
  EXPECT_THAT(test_.prompts.messages, IsEmpty());
}

}  // namespace
}  // namespace velarion
