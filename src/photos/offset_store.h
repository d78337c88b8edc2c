#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/settings_ini.h"
#include "photos/camera_time_offset.h"

// The camera time offset is kept twice, in section [Time]: in the settings as the one that the user
// set last, and in each photo folder as that of the camera which took those photos. A value that
// is missing or no integer reads as 0, and any other is cut to 16 bits.
namespace velarion {

struct OffsetField {
  std::string_view key;
  int CameraTimeOffset::*value;
};

inline constexpr OffsetField kHourField{"Hour", &CameraTimeOffset::hour};
inline constexpr OffsetField kMinuteField{"Minute", &CameraTimeOffset::minute};
inline constexpr std::array<OffsetField, 6> kOffsetFields = {{
    {"Year", &CameraTimeOffset::year},
    {"Month", &CameraTimeOffset::month},
    {"Day", &CameraTimeOffset::day},
    kHourField,
    kMinuteField,
    {"Second", &CameraTimeOffset::second},
}};

CameraTimeOffset ReadOffsetSettings(const SettingsIni& settings);
void WriteOffsetSetting(SettingsIni& settings, const OffsetField& field,
                        const CameraTimeOffset& offset);

// Empty when the folder has no offset file that can be read.
std::optional<CameraTimeOffset> ReadOffsetFile(const std::filesystem::path& folder);

// Leaves alone a file that holds this offset already, and keeps its other lines. Throws FileError.
void WriteOffsetFile(const std::filesystem::path& folder, const CameraTimeOffset& offset);

}  // namespace velarion
