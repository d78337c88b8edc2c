/*
 * Cuts a log into 19-byte records and decodes each from little-endian fields at fixed offsets. The
 * records keep views into the log, so its bytes must outlive them.
 */
#include "track/old_log_record.h"

#include <chrono>
#include <cstdint>

#include "base/little_endian.h"

namespace velarion {
namespace {

namespace chrono = std::chrono;

constexpr DateTime kGpsEpoch = chrono::sys_days(chrono::year(1980) / 1 / 6);

OldLogRecord Unpack(std::string_view bytes) {
  const auto flags = LittleEndian<uint16_t>(bytes, 1);
  const auto time = LittleEndian<uint32_t>(bytes, 3);
  // The upper 12 bits hold the week and the lower 20 the seconds within it: 0x56400E10 is week
  // 1380 and 3600 seconds.
  const auto week = static_cast<int>(time >> 20);
  const auto metres = [&](size_t at) -> double { return LittleEndian<int32_t>(bytes, at); };
  // The speed is the lowest ten bits, 0 to 1023. Bit 10 is inverted: when set, the record has no
  // fix.
  return {.bytes = bytes,
          .speed = flags & 0x3FF,
          .has_fix = (flags & 1 << 10) == 0,
          .tag = (flags & 1 << 11) != 0,
          .bit15 = (flags & 1 << 15) != 0,
          .gps_week = week,
          .utc = kGpsEpoch + chrono::weeks(week) + chrono::seconds(time & 0xFFFFF),
          .ecef = {metres(7), metres(11), metres(15)}};
}

}  // namespace

std::vector<OldLogRecord> ReadOldLog(std::string_view log) {
  std::vector<OldLogRecord> records;
  records.reserve(log.size() / OldLogRecord::kSize);
  // An incomplete record at the end is dropped.
  for (; log.size() >= OldLogRecord::kSize; log.remove_prefix(OldLogRecord::kSize)) {
    records.push_back(Unpack(log.substr(0, OldLogRecord::kSize)));
  }
  return records;
}

}  // namespace velarion
