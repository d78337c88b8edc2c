/*
 * Holds a fixed table of time zones and finds the row for an offset from UTC. The named rows run
 * from west to east by bias, many of them sharing one, and a nameless row closes the table. The
 * search gives a row number, which indexes the span that TimeZoneTable hands out.
 */
#include "photos/time_zone_table.h"

#include <array>

namespace velarion {
namespace {

// The length is tied to kUnlistedZoneRow: 74 named rows and the nameless one. A row too many does
// not compile, but one too few does: the array is then filled up with a row of bias 0 and empty
// texts, and no error shows it. A new row shifts the number of each row after it, and even at the
// end of the named ones it moves the nameless row from 74 to 75.
constexpr std::array<TimeZone, kUnlistedZoneRow + 1> kTimeZones = {{
    {-720, "Dateline Standard Time ", " (GMT-12:00) "},
    {-660, "Samoa Standard Time ", " (GMT-11:00) "},
    {-600, "Hawaiian Standard Time ", " (GMT-10:00) "},
    {-540, "Alaskan Standard Time ", " (GMT-09:00) "},
    {-480, "Pacific Standard Time ", " (GMT-08:00) "},
    {-420, "Mountain Standard Time ", " (GMT-07:00) "},
    {-420, "US Mountain Standard Time ", " (GMT-07:00) "},
    {-360, "Central Standard Time ", " (GMT-06:00) "},
    {-360, "Canada Central Standard Time ", " (GMT-06:00) "},
    {-360, "Central America Standard Time ", " (GMT-06:00) "},
    {-360, "Mexico Standard Time ", " (GMT-06:00) "},
    {-300, "Eastern Standard Time ", " (GMT-05:00) "},
    {-300, "US Eastern Standard Time ", " (GMT-05:00) "},
    {-300, "SA Pacific Standard Time ", " (GMT-05:00) "},
    {-240, "Atlantic Standard Time ", " (GMT-04:00) "},
    {-240, "SA Western Standard Time ", " (GMT-04:00) "},
    {-240, "Pacific SA Standard Time ", " (GMT-04:00) "},
    {-210, "Newfoundland Standard Time ", " (GMT-03:30) "},
    {-180, "Greenland Standard Time ", " (GMT-03:00) "},
    {-180, "E. South America Standard Time ", " (GMT-03:00) "},
    {-180, "SA Eastern Standard Time ", " (GMT-03:00) "},
    {-120, "Mid-Atlantic Standard Time ", " (GMT-02:00) "},
    {-60, "Cape Verde Standard Time ", " (GMT-01:00) "},
    {-60, "Azores Standard Time ", " (GMT-01:00) "},
    {0, "GMT ", " (GMT) "},
    {0, "GMT Standard Time ", " (GMT) "},
    {60, "West Central Africa Standard Time ", " (GMT+01:00) "},
    {60, "Central Europe Standard Time ", " (GMT+01:00) "},
    {60, "Central European Standard Time ", " (GMT+01:00) "},
    {60, "Romance Standard Time ", " (GMT+01:00) "},
    {60, "W. Europe Standard Time ", " (GMT+01:00) "},
    {120, "E. Europe Standard Time ", " (GMT+02:00) "},
    {120, "Egypt Standard Time ", " (GMT+02:00) "},
    {120, "FLE Standard Time ", " (GMT+02:00) "},
    {120, "GTB Standard Time ", " (GMT+02:00) "},
    {120, "Israel Standard Time ", " (GMT+02:00) "},
    {120, "South Africa Standard Time ", " (GMT+02:00) "},
    {180, "Russian Standard Time ", " (GMT+03:00) "},
    {180, "Arab Standard Time ", " (GMT+03:00) "},
    {180, "Arabic Standard Time ", " (GMT+03:00) "},
    {180, "East Africa Standard Time ", " (GMT+03:00) "},
    {210, "Iran Standard Time ", " (GMT+03:30) "},
    {240, "Arabian Standard Time ", " (GMT+04:00) "},
    {240, "Caucasus Standard Time ", " (GMT+04:00) "},
    {270, "Afghanistan Standard Time ", " (GMT+04:30) "},
    {300, "Yekaterinburg Standard Time ", " (GMT+05:00) "},
    {300, "West Asia Standard Time ", " (GMT+05:00) "},
    {330, "India Standard Time ", " (GMT+05:30) "},
    {345, "Nepal Standard Time ", " (GMT+05:45) "},
    {360, "Central Asia Standard Time ", " (GMT+06:00) "},
    {360, "Central Asia North Standard Time ", " (GMT+06:00) "},
    {360, "Sri Lanka Standard Time ", " (GMT+06:00) "},
    {390, "Myanmar Standard Time ", " (GMT+06:30) "},
    {420, "SE Asia Standard Time ", " (GMT+07:00) "},
    {420, "North Asia Standard Time ", " (GMT+07:00) "},
    {480, "Taipei Standard Time ", " (GMT+08:00) "},
    {480, "China Standard Time ", " (GMT+08:00) "},
    {480, "Singapore Standard Time ", " (GMT+08:00) "},
    {480, "West Australia Standard Time ", " (GMT+08:00) "},
    {480, "North Asia East Standard Time ", " (GMT+08:00) "},
    {540, "Korea Standard Time ", " (GMT+09:00) "},
    {540, "Tokyo Standard Time ", " (GMT+09:00) "},
    {540, "Yakutsk Standard Time ", " (GMT+09:00) "},
    {570, "AUS Central Standard Time ", " (GMT+09:30) "},
    {570, "Cen. Australia Standard Time ", " (GMT+09:30) "},
    {600, "Sydney Standard Time ", " (GMT+10:00) "},
    {600, "E Australia Standard Time ", " (GMT+10:00) "},
    {600, "Tasmania Standard Time ", " (GMT+10:00) "},
    {600, "Vladivostok Standard Time ", " (GMT+10:00) "},
    {600, "West Pacific Standard Time ", " (GMT+10:00) "},
    {660, "Central Pacific Standard Time ", " (GMT+11:00) "},
    {720, "Fiji Standard Time ", " (GMT+12:00) "},
    {720, "New Zealand Standard Time ", " (GMT+12:00) "},
    {780, "Tonga Standard Time ", " (GMT+13:00) "},
    {0, "", ""},
}};

}  // namespace

// The span and the texts in it point to static data, so they stay valid for the whole run.
std::span<const TimeZone> TimeZoneTable() { return kTimeZones; }

// The sign matters: 480 gives row 55, the first of the five rows with that bias, while -480 gives
// row 4. An offset that no named row has, such as 765, runs through to row 74.
int FindPcZoneRow(std::chrono::minutes standard_offset) {
  // The scan stops at the nameless row without comparing its bias of 0; an offset of 0 has already
  // been met at row 24.
  int row = 0;
  while (row < kUnlistedZoneRow && kTimeZones[row].bias != standard_offset.count()) ++row;
  return row;
}

}  // namespace velarion
