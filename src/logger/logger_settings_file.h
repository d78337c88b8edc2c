#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velarion {

// The forms of chgs1.txt that the families of drive-type loggers read.
enum class SettingsLayout {
  kA,  // the interval alone
  kB,  // also the speed threshold and the user ID
  kC,  // also the sleep times and the order to delete the tracks
};

struct LoggerSettings {
  int interval = 4;         // seconds
  int speed_threshold = 0;  // knots
  int sleep_on = 2;         // minutes
  int sleep_off = 8;        // minutes
  std::string user_id;
  bool delete_tracks = false;
};

inline constexpr size_t kLoggerUserIdLength = 8;

// Printable ASCII, except what a file name on the logger cannot hold.
bool IsLoggerUserIdCharacter(char32_t character);

// The user ID as the logger holds it: filled up on the left with "_".
std::string StoredLoggerUserId(std::string_view user_id);

int KnotsFromKilometres(int per_hour);
int KnotsFromMiles(int per_hour);

std::string LoggerSettingsFile(SettingsLayout layout, const LoggerSettings& settings);

// Writes chgs1.txt into the root of `volume`, syncs it and reads it back. Throws FileError unless
// the logger then holds exactly these settings.
void WriteLoggerSettings(const std::filesystem::path& volume, SettingsLayout layout,
                         const LoggerSettings& settings);

}  // namespace velarion
