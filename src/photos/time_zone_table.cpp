#include "photos/time_zone_table.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>

namespace velarion {
namespace {

constexpr std::array<TimeZone, kUnlistedZoneRow + 1> kTimeZones = {{
    {-720, "Dateline Standard Time "},
    {-660, "Samoa Standard Time "},
    {-600, "Hawaiian Standard Time "},
    {-540, "Alaskan Standard Time "},
    {-480, "Pacific Standard Time "},
    {-420, "Mountain Standard Time "},
    {-420, "US Mountain Standard Time "},
    {-360, "Central Standard Time "},
    {-360, "Canada Central Standard Time "},
    {-360, "Central America Standard Time "},
    {-360, "Mexico Standard Time "},
    {-300, "Eastern Standard Time "},
    {-300, "US Eastern Standard Time "},
    {-300, "SA Pacific Standard Time "},
    {-240, "Atlantic Standard Time "},
    {-240, "SA Western Standard Time "},
    {-240, "Pacific SA Standard Time "},
    {-210, "Newfoundland Standard Time "},
    {-180, "Greenland Standard Time "},
    {-180, "E. South America Standard Time "},
    {-180, "SA Eastern Standard Time "},
    {-120, "Mid-Atlantic Standard Time "},
    {-60, "Cape Verde Standard Time "},
    {-60, "Azores Standard Time "},
    {0, "GMT "},
    {0, "GMT Standard Time "},
    {60, "West Central Africa Standard Time "},
    {60, "Central Europe Standard Time "},
    {60, "Central European Standard Time "},
    {60, "Romance Standard Time "},
    {60, "W. Europe Standard Time "},
    {120, "E. Europe Standard Time "},
    {120, "Egypt Standard Time "},
    {120, "FLE Standard Time "},
    {120, "GTB Standard Time "},
    {120, "Israel Standard Time "},
    {120, "South Africa Standard Time "},
    {180, "Russian Standard Time "},
    {180, "Arab Standard Time "},
    {180, "Arabic Standard Time "},
    {180, "East Africa Standard Time "},
    {210, "Iran Standard Time "},
    {240, "Arabian Standard Time "},
    {240, "Caucasus Standard Time "},
    {270, "Afghanistan Standard Time "},
    {300, "Yekaterinburg Standard Time "},
    {300, "West Asia Standard Time "},
    {330, "India Standard Time "},
    {345, "Nepal Standard Time "},
    {360, "Central Asia Standard Time "},
    {360, "Central Asia North Standard Time "},
    {360, "Sri Lanka Standard Time "},
    {390, "Myanmar Standard Time "},
    {420, "SE Asia Standard Time "},
    {420, "North Asia Standard Time "},
    {480, "Taipei Standard Time "},
    {480, "China Standard Time "},
    {480, "Singapore Standard Time "},
    {480, "West Australia Standard Time "},
    {480, "North Asia East Standard Time "},
    {540, "Korea Standard Time "},
    {540, "Tokyo Standard Time "},
    {540, "Yakutsk Standard Time "},
    {570, "AUS Central Standard Time "},
    {570, "Cen. Australia Standard Time "},
    {600, "Sydney Standard Time "},
    {600, "E Australia Standard Time "},
    {600, "Tasmania Standard Time "},
    {600, "Vladivostok Standard Time "},
    {600, "West Pacific Standard Time "},
    {660, "Central Pacific Standard Time "},
    {720, "Fiji Standard Time "},
    {720, "New Zealand Standard Time "},
    {780, "Tonga Standard Time "},
    {0, ""},
}};

}  // namespace

std::string TimeZone::Label() const {
  if (name.empty()) return "";
  if (bias == 0) return " (GMT) ";
  const int minutes = std::abs(bias);
  return fmt::format(" (GMT{}{:02}:{:02}) ", bias < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::span<const TimeZone> TimeZoneTable() { return kTimeZones; }

int FindPcZoneRow(std::chrono::minutes standard_offset) {
  int row = 0;
  while (row < kUnlistedZoneRow && kTimeZones[row].bias != standard_offset.count()) ++row;
  return row;
}

}  // namespace velarion
