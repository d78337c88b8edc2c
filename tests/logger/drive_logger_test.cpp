#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/files.h"
#include "logger/logger_search.h"
#include "logger/logger_settings_file.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using namespace std::string_literals;

TEST(FindLogger, KnowsTheFamilyByTheHead) {
  const LoggerFamily a;
  const LoggerFamily b{.layout = SettingsLayout::kB};
  const struct {
    const char* name;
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
  EXPECT_EQ(written(SettingsLayout::kC), "#\x78\x8B\x02\x08*________*");
  settings.speed_threshold = KnotsFromKilometres(20);
  settings.user_id = "Anna";
  settings.delete_tracks = true;
  EXPECT_EQ(written(SettingsLayout::kC), "#\x78\x0A\x02\x08*____Anna*}");
  EXPECT_EQ(written(SettingsLayout::kB), "#\x78\x0A*____Anna*");
  EXPECT_EQ(written(SettingsLayout::kA), "\x78\0"s);
}

TEST(LoggerSettingsFile, NeverLeavesTheVolume) {
  const TempFolder folder;
  const auto own_file = folder.Write("letter.txt", "Dear Anna");
  EnsureFolder(folder / "volume");
  std::filesystem::create_symlink(own_file, folder / "volume/chgs1.txt");
  EXPECT_THROW(WriteLoggerSettings(folder / "volume", SettingsLayout::kA, {}), Error);
  EXPECT_EQ(ReadFile(own_file), "Dear Anna");
}

}  // namespace
}  // namespace velarion
