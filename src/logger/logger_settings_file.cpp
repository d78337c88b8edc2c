/*
 * Builds the bytes of chgs1.txt for a layout and puts them on the logger's drive. Numbers go in as
 * single raw bytes, not as digits, and the file read back must match byte for byte.
 */
#include "logger/logger_settings_file.h"

#include <fmt/core.h>

#include <cerrno>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"

namespace velarion {

bool IsLoggerUserIdCharacter(char32_t character) {
  constexpr std::u32string_view kRefused = U"\"*/:<>?\\|";
  return character >= 32 && character < 128 && kRefused.find(character) == kRefused.npos;
}

// A longer ID keeps its first 8 characters; "AB" becomes "______AB".
std::string StoredLoggerUserId(std::string_view user_id) {
  return fmt::format("{:_>{}}", user_id.substr(0, kLoggerUserIdLength), kLoggerUserIdLength);
}

// The cast drops the fraction: 100 km/h is 53.99 knots and gives 53.
int KnotsFromKilometres(int per_hour) { return static_cast<int>(per_hour / 1.852); }

int KnotsFromMiles(int per_hour) { return static_cast<int>(per_hour * 0.869); }

std::string LoggerSettingsFile(SettingsLayout layout, const LoggerSettings& settings) {
  const auto byte = [](int value) { return static_cast<char>(value); };
  // The braces make a list of two characters, so the zero is a byte of the file and not a
  // terminator.
  if (layout == SettingsLayout::kA) return {byte(settings.interval), 0};

  std::string bytes = {'#', byte(settings.interval), byte(settings.speed_threshold)};
  if (layout == SettingsLayout::kC) bytes += {byte(settings.sleep_on), byte(settings.sleep_off)};
  // The padding fixes the length: with an ASCII ID, layout kB takes 3 + 10 = 13 bytes.
  bytes += '*' + StoredLoggerUserId(settings.user_id) + '*';
  if (layout == SettingsLayout::kC && settings.delete_tracks) bytes += '}';
  return bytes;
}

void WriteLoggerSettings(const std::filesystem::path& volume, SettingsLayout layout,
                         const LoggerSettings& settings) {
  const std::filesystem::path file = volume / "chgs1.txt";
  // A link on someone else's drive must not lead the write out of that drive.
  std::error_code ignored;
  if (std::filesystem::is_symlink(file, ignored)) throw FileError("write", file, ELOOP);

  const std::string bytes = LoggerSettingsFile(layout, settings);
  ReplaceFile(file, bytes, {.durability = Durability::kUserFile});
  if (ReadFile(file) != bytes) throw FileError("write", file, EIO);
}

}  // namespace velarion
