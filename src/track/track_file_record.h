#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "track/track_file_header.h"

namespace velarion {

// A position as the logger counts it: ten-thousandths of a minute, south and west negative.
struct LoggerPosition {
  static constexpr int32_t kPerMinute = 10000;
  static constexpr int32_t kPerDegree = 60 * kPerMinute;

  int32_t latitude = 0;
  int32_t longitude = 0;

  static LoggerPosition Nearest(GeoPoint position);

  GeoPoint Exact() const;
  GeoPoint Rounded() const;  // to the six decimals of every table, page and file

  bool operator==(const LoggerPosition&) const = default;
};

// What one record says, whether or not that makes sense.
struct UnpackedTrackPoint {
  CivilTime time;  // UTC
  LoggerPosition position;
  int altitude = 0;          // metres
  int speed_tenths = 0;      // of a knot
  bool tagged = false;       // the logger started a new segment here
  bool not_written = false;  // the logger wants it kept out of the track

  // Empty when the date, the time or the position does not exist.
  std::optional<DateTime> Moment() const;
};

// A view of one record of a logger file; the bytes must outlive it.
class TrackFileRecord {
 public:
  TrackFileRecord(std::string_view bytes, RecordLayout layout) : bytes_(bytes), layout_(layout) {}

  std::string_view bytes() const { return bytes_; }
  UnpackedTrackPoint Unpack() const;

  // An unwritten slot of the logger's memory.
  bool IsBlank() const;

  // Erased memory reads as all ones, so these are the signs of a record that was written in part.
  bool HasErasedFlagByte() const { return Byte(14) == 0xFF; }
  bool HasErasedSpeedByte() const { return Byte(15) == 0xFF; }
  bool HasBothFlags() const { return layout_ != RecordLayout::kOld && Byte(14) >= 0xC0; }

  // True when every byte of the position keeps to the range of its field.
  bool HasWellFormedPosition() const;

  // This record's bytes at another place, or as those of a tagged record of another time.
  std::string MovedTo(LoggerPosition position) const;
  std::string AsOpenerAt(DateTime utc) const;

 private:
  int Byte(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  uint32_t DateTimeWord() const;
  int32_t Angle(size_t offset) const;

  std::string_view bytes_;
  RecordLayout layout_;
};

}  // namespace velarion
