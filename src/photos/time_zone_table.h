#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace velarion {

struct TimeZone {
  int bias;                // minutes east of UTC
  std::string_view name;   // "Taipei Standard Time ", with its blank
  std::string_view label;  // " (GMT+08:00) ", with its blanks; empty for the row without a name

  std::string Label() const { return std::string(label); }
};

// The last row: no name, no label. It stands for a zone that the table lacks.
inline constexpr int kUnlistedZoneRow = 74;

// Row numbers are stored in the settings, so the order is fixed.
std::span<const TimeZone> TimeZoneTable();

// The first row of that bias, or kUnlistedZoneRow.
int FindPcZoneRow(std::chrono::minutes standard_offset);

}  // namespace velarion
