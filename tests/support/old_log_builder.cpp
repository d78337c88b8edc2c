/*
 * Encodes a point as a 0x22 byte, two bytes of speed and flags, four of time and three four-byte
 * earth-centred coordinates in metres: 1 + 2 + 4 + 12 = 19.
 */
#include "support/old_log_builder.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace velarion {
namespace {

// Lowest byte first: 300 in two bytes gives 2C 01. Negative coordinates come out in two's
// complement.
void Append(std::string& bytes, int64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string OldLogBytes(const OldLogPoint& point) {
  constexpr double kEquator = 6378137;
  constexpr double kEccentricitySquared = 0.00669437999014;
  constexpr int64_t kWeek = 604800;
  const double latitude = point.position.latitude * std::numbers::pi / 180;
  const double longitude = point.position.longitude * std::numbers::pi / 180;
  const double radius =
      kEquator / std::sqrt(1 - kEccentricitySquared * std::pow(std::sin(latitude), 2));
  const double from_axis = (radius + point.height) * std::cos(latitude);
  const double above_equator =
      (radius * (1 - kEccentricitySquared) + point.height) * std::sin(latitude);
  const int64_t seconds = (point.utc - *MakeDateTime({1980, 1, 6})).count();

  std::string bytes = "\x22";
  // Shifts bind tighter than |. The defaults give 10 | 1 << 15 = 0x800A. Speed has the ten bits
  // below the first flag, so it must stay under 1024.
  Append(bytes, point.speed | !point.has_fix << 10 | point.tag << 11 | point.bit15 << 15, 2);
  // A week has 604800 seconds, which fits in the 20 low bits. 700000 seconds become week 1 and
  // second 95200.
  Append(bytes, (seconds / kWeek) << 20 | seconds % kWeek, 4);
  Append(bytes, std::lround(from_axis * std::cos(longitude)), 4);
  Append(bytes, std::lround(from_axis * std::sin(longitude)), 4);
  Append(bytes, std::lround(above_equator), 4);
  return bytes;
}

std::string OldLogWalk(DateTime start, int count) {
  std::string log;
  for (int i = 0; i < count; ++i) {
    log += OldLogBytes({start + std::chrono::seconds(i), {24.5 + i * 0.0001, 121.25}});
  }
  return log;
}

}  // namespace velarion
