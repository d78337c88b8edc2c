/*
 * Checks that cutting a track changes files only on a confirmed save, and then completely or not
 * at all. The fixture opens a track file from a logger folder, and each test runs a TrackCutter on
 * it. Questions and messages go to scripted prompts, which the tests also read.
 */
#include "trip/cutter/track_cutter.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/file_faults.h"
#include "support/staged_trip.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The marks are the first and the tenth point, so ten points go.
const Cut kFirstHalf = {CutMode::kDeleteStretch, {{25.0, 121.5}, {25.009, 121.5}}};

struct TrackCutterTest : testing::Test, TestWorkspace {
  TrackCutterTest() { OpenTrackFile(workspace, {file}); }

  const std::string bytes = TrackBuilder().Start().Walk(19).bytes();
  // Members are set up in the order they are declared, so this must stay below the bytes it
  // writes.
  const std::filesystem::path file = folder.Write("logger/trip.pvx", bytes);
  Trip& trip = workspace.trip;
};

TEST_F(TrackCutterTest, NothingChangesWithoutASave) {
  const auto files = FolderContents(folder.path());
  {
    TrackCutter cutter(workspace);
    EXPECT_FALSE(cutter.Run({CutMode::kKeepStretch, {{25, 121.5}}}));
    // The track is only some 2.1 km long, so this circle would leave nothing of it.
    EXPECT_FALSE(cutter.Run({CutMode::kDeleteCircle, {{25, 121.5}}, 9000}));
    EXPECT_THAT(prompts.messages, ElementsAre(HasSubstr("mark"), HasSubstr("no point")));
    ASSERT_TRUE(cutter.Run(kFirstHalf));
    cutter.WritePages();
    cutter.Save();
    // No answer was set, so the save is not confirmed.
    EXPECT_THAT(prompts.questions.back(), HasSubstr(file.native()));
    cutter.Close();
  }
  EXPECT_TRUE(FolderContents(folder.path()) == files);
}

TEST_F(TrackCutterTest, ASavedCutIsImportedAndThePhotosAreMatchedToIt) {
  const DateTime late = trip.track->points[15].utc;
  StagePhoto(*this, "placed.jpg", 15).camera_time = late;
  StagePhoto(*this, "unplaced.jpg", std::nullopt).position_state = PositionState::kUnplaced;
  trip.photo_list_edited = true;

  TrackCutter cutter(workspace);
  cutter.Run(kFirstHalf);
  prompts.answers = {true};
  cutter.Save();
  cutter.Close();

  // Ten points are left, and the last has a second row. For the same reason the photo moves from
  // row 15 to row 5.
  EXPECT_EQ(trip.track->points.size(), 11U);
  EXPECT_EQ(ReadFile(workspace.folders.imported_tracks() / "trip.pvx"), ReadFile(file));
  EXPECT_EQ(workspace.settings.ReadText("File", "LastLogFile"), file);
  ASSERT_EQ(trip.photos.size(), 1U);
  EXPECT_EQ(trip.photos[0].point_row, 5U);
}

TEST_F(TrackCutterTest, ASaveThatFailsAnywhereLeavesTheTrackWhole) {
  TrackCutter cutter(workspace);
  cutter.Run(kFirstHalf);
  // Each round makes a later file call fail. A message appears only once a save gets through,
  // which ends the loop.
  for (int call = 1; prompts.messages.empty(); ++call) {
    ASSERT_THAT(FolderContents(folder / "logger"), ElementsAre(testing::Pair("trip.pvx", bytes)));
    const FileFaults faults(folder / "logger", FileFaults::FailCall(call));
    prompts.answers = {true};
    try {
      cutter.Save();
    } catch (const FileError& failure) {
      // The error must name the track itself, not some file used on the way.
      EXPECT_EQ(failure.file(), file);
    }
  }
  EXPECT_NE(ReadFile(file), bytes);
}

TEST_F(TrackCutterTest, ATrackMadeUpFromPhotosCannotBeCut) {
  StageTrack(*this, StagedPoints(3));
  // The braces are needed: with parentheses the statement would declare a variable called
  // workspace.
  EXPECT_THROW(TrackCutter{workspace}, Error);
}

}  // namespace
}  // namespace velarion
