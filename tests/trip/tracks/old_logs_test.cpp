/*
 * Opens and converts logs in the old format, whose bytes OldLogWalk and OldLogBytes build.
 * OpenTrackFile turns such a log into a track and keeps its text in the program folder, while
 * ConvertOldLogFile writes a text beside the log. The tests watch both folders, because a log and
 * its text can share a name and neither may overwrite the user's files. They also fix which
 * records count under the different edition settings.
 */
#include "trip/tracks/old_logs.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/old_log_builder.h"
#include "support/test_workspace.h"
#include "trip/program/shut_down.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;

// MakeDateTime returns an optional, which is dereferenced here because the date is a valid one.
const DateTime kStart = *MakeDateTime({2010, 5, 1, 8});

// The text track file is a work file that goes with the track, so a file of that name beside the
// log, such as the conversion tool's output, must outlive both.
TEST(OldLogs, OpenInTheSerialEditionAndLeaveWhatLiesBesideThem) {
  TestWorkspace test({.hide_logger_box = false});
  const auto log = test.folder.Write("logs/walk.dat", OldLogWalk(kStart, 40));
  test.folder.Write("logs/walk.txt", "the user's own");
  ASSERT_TRUE(OpenTrackFile(test.workspace, {.file = log}));
  EXPECT_EQ(test.workspace.trip.track->points.size(), 40);
  EXPECT_EQ(test.workspace.trip.track->text_file, test.workspace.folders.program / "walk.txt");

  // The NMEA file is asked for by name and lands beside the log, where it outlives ShutDown; the
  // text in the program folder does not.
  LoadOldLog(test.workspace, log, NmeaSideFile::kYes);
  ShutDown(test.workspace);
  EXPECT_THAT(
      FolderContents(test.folder / "logs"),
      ElementsAre(Key("walk.dat"), Pair("walk.txt", "the user's own"), Key("walk_NMEA.txt")));
  EXPECT_FALSE(FileExists(test.workspace.folders.program / "walk.txt"));
}

TEST(OldLogs, ABadLogGivesOneMessageAndLeavesItsFolderAlone) {
  TestWorkspace test({.hide_logger_box = false});
  const auto open = [&](const char* name, const std::string& bytes) {
    return OpenTrackFile(test.workspace,
                         {.file = test.folder.Write(test.folder / "logs" / name, bytes)});
  };
  // Read under the same settings as the good walk above, a record without bit 15 makes the whole
  // log a wrong one.
  EXPECT_FALSE(open("a.dat", OldLogBytes({.utc = kStart, .bit15 = false})));
  EXPECT_FALSE(open("b.dat", "too short"));

  EXPECT_THAT(test.prompts.messages,
              ElementsAre(HasSubstr("Wrong log file"), HasSubstr("No log data")));
  EXPECT_THAT(FolderContents(test.folder / "logs"), ElementsAre(Key("a.dat"), Key("b.dat")));
}

TEST(OldLogs, OtherEditionsBelieveNeitherBit15NorTheMarkOfNoFix) {
  TestWorkspace test(
      {.hide_logger_box = false, .nmea_input_mode = true, .old_log_bit15_check = false});
  // Two ordinary records and a third, a minute later, with neither a fix nor bit 15. With the
  // check of bit 15 off, it no longer spoils the log.
  const std::string log =
      OldLogWalk(kStart, 2) +
      OldLogBytes({.utc = kStart + std::chrono::minutes(1), .has_fix = false, .bit15 = false});
  ASSERT_TRUE(OpenTrackFile(test.workspace, {.file = test.folder.Write("a/walk.dat", log)}));
  EXPECT_EQ(test.workspace.trip.track->points.size(), 2);

  // A second folder, because the conversion writes walk.txt next to the log it reads.
  test.prompts.chosen_files = {{test.folder.Write("b/walk.dat", log)}};
  ConvertOldLogFile(test.workspace);
  // Each NMEA sentence begins with '$', and a record gives four: 3 * 4 = 12, so the third record
  // is converted too, although the opened track has only 2 points.
  EXPECT_EQ(std::ranges::count(ReadFile(test.folder / "b/walk.txt"), '$'), 3 * 4);
}

// As the undated files of a download are.
TEST(OldLogs, ALogNamedAsItsTextHasItsTextInTheProgramFolder) {
  TestWorkspace test({.hide_logger_box = false});
  const std::string walk = OldLogWalk(kStart, 3);
  const auto log = test.folder.Write("log/00000_00_eeeeeen.txt", walk);
  ASSERT_TRUE(OpenTrackFile(test.workspace, {.file = log, .intake = TrackIntake::kAsItIs}));
  EXPECT_EQ(test.workspace.trip.track->points.size(), 3);
  EXPECT_EQ(test.workspace.trip.track->text_file,
            test.workspace.folders.program / "00000_00_eeeeeen.txt");
  EXPECT_THAT(FolderContents(test.folder / "log"), ElementsAre(Pair("00000_00_eeeeeen.txt", walk)));

  // Where the program keeps its own, nothing is written over the log.
  const auto kept = test.folder.Write(test.workspace.folders.program / "walk.txt", walk);
  // Here the log and its text would be the same path, so opening it is refused before the text is
  // written.
  EXPECT_THROW(OpenTrackFile(test.workspace, {.file = kept, .intake = TrackIntake::kAsItIs}),
               Error);
  EXPECT_EQ(ReadFile(kept), walk);
}

TEST(OldLogs, TheConversionToolMentionsJumpsOnce) {
  TestWorkspace test;
  // Three seconds after the start the position is 0, 0, far from the walk.
  const std::string jump = OldLogBytes({kStart + std::chrono::seconds(3), {0, 0}});
  test.prompts.chosen_files = {{test.folder.Write("a.dat", OldLogWalk(kStart, 2) + jump + jump)},
                               {test.folder / "missing.dat"}};
  ConvertOldLogFile(test.workspace);
  ConvertOldLogFile(test.workspace);

  // Four records went in, but 8 sentences are 2 * 4: neither jump is written, and the two share
  // one message. The other message belongs to the missing file of the second call.
  EXPECT_EQ(std::ranges::count(ReadFile(test.folder / "a.txt"), '$'), 8);
  EXPECT_THAT(test.prompts.messages, ElementsAre("distance too far", "No file to transfer"));
}

}  // namespace
}  // namespace velarion
