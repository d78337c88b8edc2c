#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace velarion {

// One record of the serial logger's log. Files of them have no head.
struct OldLogRecord {
  static constexpr size_t kSize = 19;

  std::string_view bytes;  // the record as it is stored

  int speed = 0;  // metres a second
  bool has_fix = false;
  bool tag = false;
  bool bit15 = false;

  int gps_week = 0;
  DateTime utc;

  std::array<double, 3> ecef{};  // earth-centred X, Y and Z in metres
};

// The whole records of `log`, pointing into it.
std::vector<OldLogRecord> ReadOldLog(std::string_view log);

}  // namespace velarion
