#pragma once

#include <chrono>

#include "base/date_time.h"

namespace velarion {

// How far the computer's zone lies east of UTC at some moment.
struct ZoneOffset {
  std::chrono::minutes standard{0};
  std::chrono::minutes daylight{0};  // added while summer time is in force, else zero

  std::chrono::minutes total() const { return standard + daylight; }
};

// The computer's clock and time zone.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  virtual ZoneOffset ZoneAt(DateTime utc) const = 0;

  ZoneOffset ZoneNow() const { return ZoneAt(UtcNow()); }
  DateTime LocalNow() const { return UtcNow() + ZoneNow().total(); }
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  ZoneOffset ZoneAt(DateTime utc) const override;
};

}  // namespace velarion
