/*
 * Covers the two ends of a run. RestoreLastRun fills the workspace from the settings, and without
 * a settings file each choice checked must come out as its default. ShutDown goes the other way:
 * it stores the choices, saves the history and deletes the work files, and a failure in one of
 * these steps must not keep the others from happening. The second test closes the circle by
 * reading the stored options back with Options::Read.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "photos/time_zone_table.h"
#include "support/test_workspace.h"
#include "trip/pages/start_map.h"
#include "trip/program/shut_down.h"
#include "trip/program/start_up.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(StartUp, WithoutASettingsFileEveryChoiceIsItsDefault) {
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  RestoreLastRun(workspace);

  const Options& options = workspace.options;
  EXPECT_TRUE(options.launch_google_earth);
  EXPECT_FALSE(options.save_history_file);
  EXPECT_TRUE(options.several_photos_per_point);
  EXPECT_FALSE(options.save_detail_page);
  EXPECT_FALSE(options.use_photo_time_zone);
  EXPECT_TRUE(options.advance_settings);
  EXPECT_EQ(options.interval_seconds, 600);
  EXPECT_EQ(options.difference_seconds, 0);
  EXPECT_EQ(options.stop_distance, 100);
  EXPECT_EQ(options.stop_time, 300);
  EXPECT_EQ(options.com_port, 0);
  EXPECT_EQ(options.baud_rate, 0);
  EXPECT_EQ(options.map_control, 1);
  EXPECT_TRUE(options.map_type_control);
  EXPECT_FALSE(options.map_overview);
  EXPECT_EQ(options.mode, ChooseMode::kBasic);
  EXPECT_EQ(options.loading_speed, LoadingSpeed::kFine);
  EXPECT_EQ(options.speed_unit, SpeedUnit::kKilometres);
  EXPECT_EQ(options.dump_type, DumpType::kAllData);
  // The blank at the end belongs to the name in the table, here as in "Taipei Standard Time ".
  EXPECT_EQ(TimeZoneTable()[options.photo_zone_row].name, "GMT ");
  EXPECT_EQ(workspace.camera_offset, CameraTimeOffset{});
  EXPECT_EQ(workspace.language.DisplayName(), "English");
  // With nothing stored, both first-run questions are still due.
  EXPECT_TRUE(workspace.first_run.language_picker);
  EXPECT_TRUE(workspace.first_run.logger_settings);
  EXPECT_THAT(test.prompts.messages, IsEmpty());

  // The computer's row is the first of its bias.
  EXPECT_EQ(TimeZoneTable()[FindPcZoneRow(8h)].name, "Taipei Standard Time ");
  // No row of the table has a bias of 17 minutes, so a special row stands for it.
  EXPECT_EQ(FindPcZoneRow(17min), kUnlistedZoneRow);
}

TEST(ShutDown, OfflineItStillStoresTheChoicesAndDeletesTheWorkFilesPastAFailure) {
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  workspace.online = false;
  Options& options = workspace.options;
  // The values differ from the defaults checked in the first test, so a choice that was not stored
  // would show when the options are read back. Designated initializers must keep the order in
  // which Options declares its members.
  options = {.mode = ChooseMode::kProfessional,
             .loading_speed = LoadingSpeed::kFast,
             .speed_unit = SpeedUnit::kMiles,
             .dump_type = DumpType::kByTag,
             .launch_google_earth = false,
             .save_history_file = true,
             .use_photo_time_zone = true,
             .interval_seconds = 90,
             .difference_seconds = -5,
             .stop_distance = 50,
             .stop_time = 60,
             .photo_zone_row = 66,
             .track_zone_row = -1,
             .com_port = 3,
             .baud_rate = 2,
             .map_control = 2,
             .map_type_control = false,
             .map_overview = true};

  const Folders& folders = workspace.folders;
  // Write creates its file and returns the path, so the last two exist already, while the first
  // two are bare paths until they are written below. The indices that follow rely on this order.
  const fs::path work_files[] = {
      StartPagePath(folders), folders.program / "comment.html",
      test.folder.Write(folders.photo_pages() / "trip_small.html", ""),
      test.folder.Write(folders.track_pages() / "trip_path_small.html", "")};
  test.folder.Write(work_files[0], "");
  test.folder.Write(work_files[1], "");
  // The names of these pages depend on the trip, so the workspace has to know them for ShutDown to
  // find them.
  workspace.trip.pages.small_page = work_files[2];
  workspace.trip.pages.track_small_page = work_files[3];
  // Puts a folder where the history file belongs, so saving the history fails. That must cost one
  // message and nothing else.
  test.folder.Write(folders.program / "PhotoRecord.csv/in the way", "");

  ShutDown(workspace);
  EXPECT_THAT(test.prompts.messages, ElementsAre(HasSubstr("PhotoRecord.csv")));
  for (const fs::path& file : work_files) EXPECT_FALSE(FileExists(file)) << file;

  const SettingsIni stored(folders.settings_file());
  EXPECT_EQ(stored.ReadInteger("Info", "setLanguage", 0), 1);
  EXPECT_EQ(stored.ReadInteger("Info", "setSec", 0), 1);
  // The rows are stored as they are, 66 and -1, although reading them back below gives 7 for both.
  EXPECT_EQ(stored.ReadInteger("Generate", "TimeZoneSet", 0), 66);
  EXPECT_EQ(stored.ReadInteger("Generate", "TrackTimeZoneSet", 0), -1);
  // The key was not written, so the default of the call comes back. For the same reason the
  // loading speed is expected as kFine below, not as the kFast that was set.
  EXPECT_EQ(stored.ReadText("Generate", "ChooseSpeed", "none"), "none");  // a language button's

  Options expected = options;
  expected.loading_speed = LoadingSpeed::kFine;
  expected.photo_zone_row = expected.track_zone_row = 7;  // the start always takes the computer's
  EXPECT_EQ(Options::Read(stored, 7), expected);
}

}  // namespace
}  // namespace velarion
