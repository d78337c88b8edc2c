#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "logger/logger_search.h"
#include "logger/logger_settings_file.h"
#include "trip/workspace.h"

namespace velarion {

inline constexpr char kFirstDriveLetter = 'C';
inline constexpr int kDriveLetters = 24;
inline constexpr int kLongestLogInterval = 120;
inline constexpr std::array kSpeedThresholds = {0,  10, 15,  20,  30,  40,  50,  60,  70,
                                                80, 90, 100, 110, 120, 130, 140, 150, 160};

// The choices of the logger settings dialog, each as a position in its list.
struct LoggerSettingsForm {
  int drive = 5;
  int interval = 3;
  int speed_in_kilometres = 3;
  int speed_in_miles = 3;
  int sleep_on = 1;
  int sleep_off = 7;
  bool delete_tracks = false;

  std::optional<LoggerFamily> logger;  // none: nothing can be chosen or saved
  int volumes = 0;                     // the removable volumes, which bear the letters from E: up

  int SpeedThreshold(SpeedUnit unit) const;
  bool Offers(int drive_position) const;  // true when a removable volume bears that letter
};

// The stored choices, on the drive of the logger if there is one.
LoggerSettingsForm OpenLoggerSettings(Workspace& workspace);

// Returns what the logger on the chosen drive now holds. Throws Error when it does not.
LoggerSettings SaveLoggerSettings(Workspace& workspace, LoggerSettingsForm& form,
                                  SettingsLayout layout);

// Stores the choices for the next time.
void CloseLoggerSettings(Workspace& workspace, const LoggerSettingsForm& form);

// Takes the user ID, after a message and without them if it holds characters that are not allowed.
void SetLoggerUserId(Workspace& workspace, std::u32string_view typed);

}  // namespace velarion
