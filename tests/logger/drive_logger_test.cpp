/*
 * Tests how a logger that shows up as a drive is found, how its settings file is written and which
 * mounted volumes count as removable. Temporary folders play the volumes and the kernel's list of
 * block devices, so no real device is needed. The search goes by file names and the first bytes of
 * a file, the settings are compared byte for byte in three layouts, and injected file errors show
 * that a save which reports nothing has really reached the volume.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/files.h"
#include "logger/logger_search.h"
#include "logger/logger_settings_file.h"
#include "logger/volumes.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using namespace std::string_literals;

TEST(FindLogger, KnowsTheFamilyByTheHead) {
  const LoggerFamily a;
  const LoggerFamily b{.layout = SettingsLayout::kB};
  const struct {
    const char* name;
    // A std::string, because the first head contains a zero byte; with its s suffix the literal
    // keeps the bytes after it.
    std::string head;
    std::optional<LoggerFamily> family;
  } cases[] = {
      {"a.PVX", "ParvelleV1.01\0xy"s, a},
      {"a.dat", "ParvelleV1.04000", a},
      {"a.pvx", "ParvelleV1.03000", b},
      {"a.pvx", "ParvelleV3.00000", LoggerFamily{.fixed_speed = true}},
      {"a.pvx", "ParvelleV1.01   ", std::nullopt},
      {"a.pvx", "QUORVENTH V2.00 ", b},
      {"a.pvx", "QUORVENTH V9.99 ", a},
      {"a.DAT", "QUORVENTH V2.00 ", std::nullopt},
      {"a.pvx", "", std::nullopt},
  };
  // The extension may be in either case. An unknown QUORVENTH version still falls back to the
  // default family, but only in a pvx file, and a Parvelle version followed by spaces is not
  // recognised.
  for (const auto& [name, head, family] : cases) {
    const TempFolder volume;
    volume.Write(name, head);
    EXPECT_EQ(FindLogger({volume.path()}).value().family, family) << name << ' ' << head;
  }
}

TEST(FindLogger, TheHighestLetterAndItsFirstPvxFileDecide) {
  const TempFolder media;
  media.Write("e/a.pvx", "ParvelleV1.01000");
  media.Write("f/a.dat", "ParvelleV1.01000");
  media.Write("f/._z.pvx", "left by another computer");
  media.Write("f/b.pvx/inside.pvx", "ParvelleV1.01000");
  media.Write("f/z.pvx", "ParvelleV2.00000");
  media.Write("g/holiday.jpg", "");

  // Letters follow the position in the list, from E on, so folder f is F. The higher ones drop
  // out: g has no logger file and the last does not exist. In f, the dot file and the folder named
  // b.pvx are passed over, and z.pvx wins over a.dat, which would give another layout.
  const FoundDrive found =
      FindLogger({media / "e", media / "f", media / "g", media / "gone"}).value();
  EXPECT_EQ(found.letter, 'F');
  EXPECT_EQ(found.family->layout, SettingsLayout::kB);
  EXPECT_FALSE(FindLogger({media / "g"}));
}

TEST(LoggerSettingsFile, IsRightToTheByteInEachLayout) {
  LoggerSettings settings{.interval = 120, .speed_threshold = KnotsFromMiles(160)};
  const TempFolder volume;
  const auto written = [&](SettingsLayout layout) {
    WriteLoggerSettings(volume.path(), layout, settings);
    return ReadFile(volume / "chgs1.txt");
  };
  // The interval 120 is 0x78. Speeds are cut to whole knots: 160 mph is 139.04, so 0x8B, and below
  // 20 km/h is 10.8, so 0x0A. A short user id is filled up with underscores on the left to eight
  // characters.
  EXPECT_EQ(written(SettingsLayout::kC), "#\x78\x8B\x02\x08*________*");
  settings.speed_threshold = KnotsFromKilometres(20);
  settings.user_id = "Anna";
  settings.delete_tracks = true;
  EXPECT_EQ(written(SettingsLayout::kC), "#\x78\x0A\x02\x08*____Anna*}");
  // This layout has no place for the delete flag, so the closing brace is gone although the flag
  // is still set.
  EXPECT_EQ(written(SettingsLayout::kB), "#\x78\x0A*____Anna*");
  EXPECT_EQ(written(SettingsLayout::kA), "\x78\0"s);
  settings.user_id = "AnnaBerg";
  EXPECT_EQ(written(SettingsLayout::kB), "#\x78\x0A*AnnaBerg*");
}

// Each file call of the save fails once in turn. A save that says nothing has left the whole file
// on the logger; the calls that can lose it (create, write, sync, close, rename, and the open and
// read of the read-back) are all reported.
TEST(LoggerSettingsFile, AFailureAnywhereIsAnError) {
  const TempFolder volume;
  const LoggerSettings settings{.interval = 7, .speed_threshold = 10};
  const std::string bytes = "#\x07\x0A*________*";
  int reported = 0;
  // Has no end of its own: the loop stops at the first number higher than the count of file calls
  // in a save, when the fault no longer strikes.
  for (int call = 1;; ++call) {
    // Otherwise the good file of an earlier round could pass for the result of this one.
    std::filesystem::remove(volume / "chgs1.txt");
    std::optional<FileFaults> faults;
    faults.emplace(volume.path(), FileFaults::FailCall(call));
    bool failed = false;
    try {
      WriteLoggerSettings(volume.path(), SettingsLayout::kB, settings);
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("chgs1.txt"));
      failed = true;
    }
    // Asked before the reset, which destroys the faults; the reset in turn comes before the read
    // below, which they could otherwise hit.
    const bool struck = faults->struck();
    faults.reset();
    if (!struck) break;
    if (failed) {
      ++reported;
    } else {
      EXPECT_EQ(ReadFile(volume / "chgs1.txt"), bytes) << "call " << call;
    }
  }
  EXPECT_GE(reported, 7);
}

TEST(LoggerSettingsFile, NeverLeavesTheVolume) {
  const TempFolder folder;
  const auto own_file = folder.Write("letter.txt", "Dear Anna");
  EnsureFolder(folder / "volume");
  // The settings file is a link to a file outside the volume, and writing through it would
  // overwrite the letter.
  std::filesystem::create_symlink(own_file, folder / "volume/chgs1.txt");
  EXPECT_THROW(WriteLoggerSettings(folder / "volume", SettingsLayout::kA, {}), Error);
  EXPECT_EQ(ReadFile(own_file), "Dear Anna");
}

TEST(RemovableVolumes, AreThoseOnADiskThatTheKernelMarksRemovable) {
  const TempFolder block;
  block.Write("sda/removable", "0\n");
  block.Write("sda/sda1/partition", "1\n");
  block.Write("sdb/removable", "1\n");
  block.Write("sdb/sdb1/partition", "1\n");
  block.Write("mmcblk0/removable", "1\n");
  block.Write("sr0/removable", "1\n");
  // The kernel's entries for partitions lead to their place under the disk.
  std::filesystem::create_directory_symlink(block / "sda/sda1", block / "sda1");
  std::filesystem::create_directory_symlink(block / "sdb/sdb1", block / "sdb1");

  // Only sdb1 and the second mount of mmcblk0 should remain. The root mount and the optical disc
  // are left out even though their disks are marked removable. A partition is judged by the mark
  // of its disk, and \040 is the table's octal form of a space.
  const std::vector<MountedVolume> mounted = ParseMountTable(
      "/dev/mmcblk0 / ext4 rw,relatime 0 0\n"
      "/dev/sdb1 /media/anna/HOLIDAY\\040TRIP vfat rw,nosuid,nodev 0 0\n"
      "/dev/sda1 /home ext4 rw 0 0\n"
      "/dev/mmcblk0 /media/a exfat rw 0 0\n"
      "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
      "tmpfs /run/user tmpfs rw 0 0\n"
      "server:/share /media/share nfs4 rw 0 0\n");
  const std::vector<std::filesystem::path> removable = RemovableVolumes(mounted, block.path());
  // Sorted by path, not in the order of the table, which decides the letters below: the first is
  // E, the second F, and D and G have no volume.
  EXPECT_THAT(removable, testing::ElementsAre("/media/a", "/media/anna/HOLIDAY TRIP"));
  EXPECT_EQ(VolumeOfLetter(removable, 'F'), "/media/anna/HOLIDAY TRIP");
  EXPECT_EQ(VolumeOfLetter(removable, 'G'), std::nullopt);
  EXPECT_EQ(VolumeOfLetter(removable, 'D'), std::nullopt);
}

}  // namespace
}  // namespace velarion
