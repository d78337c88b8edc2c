#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "logger/logger_settings_file.h"

namespace velarion {

// What a drive-type logger can be told.
struct LoggerFamily {
  SettingsLayout layout = SettingsLayout::kA;
  bool fixed_speed = false;

  bool operator==(const LoggerFamily&) const = default;
};

struct FoundDrive {
  char letter = 0;
  std::optional<LoggerFamily> family;  // none when its track file is not one that we know
};

// The highest drive letter whose root holds a track file, judged by the head of the first such
// file. Throws FileError when that cannot be read.
std::optional<FoundDrive> FindLogger(const std::vector<std::filesystem::path>& volumes);

}  // namespace velarion
