/*
 * Checks the offset between the camera's time and UTC: how the first run derives it from the
 * computer's zone, how the camera's clock follows from it, and how it is kept in an ini file
 * beside the photos. The clock is fake and the file faults are injected, so the times and failures
 * are the same on each run.
 */
#include "trip/photos/camera_clock.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/file_faults.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The fake clock stands at 12:00 UTC on 1 June 2024.
TEST(CameraClock, TheFirstRunTakesTheZoneWithItsSignAndTheClockIsUtcWithoutWebTime) {
  struct Case {
    std::chrono::minutes zone;
    int hour;
    int minute;
  };
  // Hour and minute carry the same sign: -210 minutes split into -3 and -30, not into -4 and 30.
  for (const Case c :
       {Case{8h, 8, 0}, Case{-3h - 30min, -3, -30}, Case{8h + 45min, 8, 45}, Case{0min, 0, 0}}) {
    TestWorkspace test;
    Workspace& workspace = test.workspace;
    test.clock.zone = {.standard = c.zone};
    FirstRunPreset(workspace);
    EXPECT_EQ(workspace.camera_offset.hour, c.hour) << c.zone.count();
    EXPECT_EQ(workspace.camera_offset.minute, c.minute) << c.zone.count();
    EXPECT_EQ(ReadOffsetSettings(workspace.settings).hour, c.hour) << c.zone.count();
    EXPECT_EQ(ReadOffsetSettings(workspace.settings).minute, c.minute) << c.zone.count();
    // A camera set to the computer's zone shows the computer's time.
    EXPECT_EQ(CameraClock(workspace), test.clock.LocalNow()) << c.zone.count();

    // Added to the local time, this difference gives UTC plus 30 s, and the offset leads back to
    // the zone: for 8 h, 20:00:00 becomes 12:00:30 and then 20:00:30.
    workspace.web_time_difference = 30s - c.zone;
    EXPECT_EQ(CameraClock(workspace), test.clock.LocalNow() + 30s) << c.zone.count();
  }
}

TEST(CameraClock, AFolderThatCannotBeWrittenIsReportedOnceAndTheOffsetHolds) {
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  const fs::path photos = test.folder / "photos";
  test.folder.Write("photos/Photo_Time_Interval.ini",
                    "[Time]\r\nYear=0\r\nMonth=0\r\nDay=0\r\nHour=8\r\nMinute=0\r\nSecond=0\r\n");
  workspace.trip.photos = {{.file = photos / "a.jpg"}};
  LoadTimeOffset(workspace, photos);
  ASSERT_EQ(workspace.camera_offset.hour, 8);
  {
    const FileFaults read_only(photos, FileFaults::ReadOnly());
    StepTimeOffset(workspace, kHourField, 1);
    StepTimeOffset(workspace, kHourField, 1);
    // Loading the same folder again must not bring back the 8 of its file: the two unsaved steps
    // hold, 8 + 2 = 10.
    LoadTimeOffset(workspace, photos);
    EXPECT_EQ(workspace.camera_offset.hour, 10);
    EXPECT_EQ(test.prompts.messages.size(), 1u);
  }
  EXPECT_THAT(ReadFile(photos / "Photo_Time_Interval.ini"), testing::HasSubstr("Hour=8\r\n"));
  // The folder can be written again, and this step saves the whole offset, 10 + 1 = 11, with the
  // two unsaved steps in it.
  StepTimeOffset(workspace, kHourField, 1);
  EXPECT_THAT(ReadFile(photos / "Photo_Time_Interval.ini"), testing::HasSubstr("Hour=11\r\n"));
  EXPECT_EQ(test.prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace velarion
