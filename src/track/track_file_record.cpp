/*
 * Translates between the 16 bytes of a logger record and the values in them. Unpack takes the
 * fields at face value, and Moment afterwards tells whether the time and place exist. MovedTo and
 * AsOpenerAt go the other way on a copy, and bits outside the fields they replace stay as they
 * were. The date-time word has its low byte first, but altitude and the tail have their high byte
 * first.
 */
#include "track/track_file_record.h"

#include <cmath>
#include <cstdlib>

namespace velarion {
namespace {

constexpr size_t kLongitudeOffset = 4;
constexpr size_t kLatitudeOffset = 8;
constexpr int kNegativeBit = 0x80;

constexpr int Bits(uint32_t word, int lowest, int count) {
  return static_cast<int>(word >> lowest & ((1U << count) - 1));
}

// Both layouts hold the same fields down to the minute; they differ in the room for the seconds.
CivilTime UnpackTime(uint32_t word, RecordLayout layout) {
  const bool old = layout == RecordLayout::kOld;
  // The old word keeps bit 31 for the tag and four bits for the seconds; the others give the
  // seconds six bits and have no tag here. That leaves the year seven bits in the old layout and
  // six in the others, so 2127 or 2063 at most.
  const uint32_t minutes = old ? Bits(word, 4, 27) : word >> 6;
  return {.year = 2000 + Bits(minutes, 20, 7),
          .month = Bits(minutes, 16, 4),
          .day = Bits(minutes, 11, 5),
          .hour = Bits(minutes, 6, 5),
          .minute = Bits(minutes, 0, 6),
          .second = old ? Bits(word, 0, 4) * 4 : Bits(word, 0, 6)};
}

uint32_t PackTime(const CivilTime& time, RecordLayout layout) {
  const auto minutes = static_cast<uint32_t>((time.year - 2000) << 20 | time.month << 16 |
                                             time.day << 11 | time.hour << 6 | time.minute);
  // The old layout rounds seconds down to a multiple of four: 59 is stored as 14 and read back as
  // 56.
  return layout == RecordLayout::kOld ? minutes << 4 | time.second / 4 : minutes << 6 | time.second;
}

// A ten-thousandth of a minute is five thirds of a millionth of a degree, so no value is a half.
double RoundedDegrees(int32_t angle) {
  // Division drops the fraction, so one is first added away from zero: 1 gives 6 / 3 = 2 for 1.67,
  // and 2 gives 11 / 3 = 3 for 3.33.
  const int32_t millionths = (angle * 5 + (angle < 0 ? -1 : 1)) / 3;
  return millionths / 1e6;
}

void PackAngle(int32_t angle, char* bytes) {
  // The sign is a bit of the minutes byte, so the digits come from the size alone: -754321 becomes
  // 1, 15 with the top bit set, 43 and 21.
  const int32_t size = std::abs(angle);
  bytes[0] = static_cast<char>(size / LoggerPosition::kPerDegree);
  bytes[1] =
      static_cast<char>(size / LoggerPosition::kPerMinute % 60 | (angle < 0 ? kNegativeBit : 0));
  bytes[2] = static_cast<char>(size / 100 % 100);
  bytes[3] = static_cast<char>(size % 100);
}

}  // namespace

LoggerPosition LoggerPosition::Nearest(GeoPoint position) {
  return {static_cast<int32_t>(std::lround(position.latitude * kPerDegree)),
          static_cast<int32_t>(std::lround(position.longitude * kPerDegree))};
}

GeoPoint LoggerPosition::Exact() const {
  return {static_cast<double>(latitude) / kPerDegree, static_cast<double>(longitude) / kPerDegree};
}

GeoPoint LoggerPosition::Rounded() const {
  return {RoundedDegrees(latitude), RoundedDegrees(longitude)};
}

std::optional<DateTime> UnpackedTrackPoint::Moment() const {
  const bool on_earth = std::abs(position.latitude) <= 90 * LoggerPosition::kPerDegree &&
                        std::abs(position.longitude) <= 180 * LoggerPosition::kPerDegree;
  return on_earth ? MakeDateTime(time) : std::nullopt;
}

UnpackedTrackPoint TrackFileRecord::Unpack() const {
  const uint32_t word = DateTimeWord();
  const int tail = Byte(14) << 8 | Byte(15);
  UnpackedTrackPoint point = {.time = UnpackTime(word, layout_),
                              .position = {Angle(kLatitudeOffset), Angle(kLongitudeOffset)},
                              .altitude = Byte(12) << 8 | Byte(13)};
  switch (layout_) {
    case RecordLayout::kOld:
      point.speed_tenths = tail * 10;
      point.tagged = Bits(word, 31, 1);
      break;
    case RecordLayout::kWholeKnots:
      point.speed_tenths = Bits(tail, 0, 12) * 10;
      point.tagged = Bits(tail, 15, 1);
      point.not_written = Bits(tail, 14, 1);
      break;
    case RecordLayout::kTenthKnots:
      // 0x80C5 is a tagged 12.5 knots: 12 in bits 4 to 11, 5 in the low four.
      point.speed_tenths = Bits(tail, 4, 8) * 10 + Bits(tail, 0, 4);
      point.tagged = Bits(tail, 15, 1);
      break;
  }
  return point;
}

bool TrackFileRecord::IsBlank() const {
  constexpr std::string_view kErased = "\xFF\xFF\xFF\xFF";
  // The first four and the last four bytes decide; the position between them is not looked at.
  return bytes_.starts_with(kErased) && bytes_.ends_with(kErased);
}

// Fields are checked one by one, so 180 degrees 30 minutes passes here; Moment is what rejects it.
bool TrackFileRecord::HasWellFormedPosition() const {
  const auto well_formed = [this](size_t offset, int degrees) {
    return Byte(offset) <= degrees && (Byte(offset + 1) & ~kNegativeBit) < 60 &&
           Byte(offset + 2) < 100 && Byte(offset + 3) < 100;
  };
  return well_formed(kLongitudeOffset, 180) && well_formed(kLatitudeOffset, 90);
}

std::string TrackFileRecord::MovedTo(LoggerPosition position) const {
  std::string moved(bytes_);
  PackAngle(position.longitude, &moved[kLongitudeOffset]);
  PackAngle(position.latitude, &moved[kLatitudeOffset]);
  return moved;
}

std::string TrackFileRecord::AsOpenerAt(DateTime utc) const {
  std::string opener(bytes_);
  const uint32_t word = PackTime(ToCivil(utc), layout_);
  for (size_t offset = 0; offset < 4; ++offset)
    opener[offset] = static_cast<char>(word >> 8 * offset);
  // The tag goes in after the loop, because in the old layout it shares byte 3 with the year,
  // which the loop has just written.
  opener[layout_ == RecordLayout::kOld ? 3 : 14] |= '\x80';
  return opener;
}

uint32_t TrackFileRecord::DateTimeWord() const {
  return static_cast<uint32_t>(Byte(3)) << 24 | Byte(2) << 16 | Byte(1) << 8 | Byte(0);
}

int32_t TrackFileRecord::Angle(size_t offset) const {
  const int minutes = Byte(offset + 1);
  const int32_t size = Byte(offset) * LoggerPosition::kPerDegree +
                       (minutes & ~kNegativeBit) * LoggerPosition::kPerMinute +
                       Byte(offset + 2) * 100 + Byte(offset + 3);
  return minutes & kNegativeBit ? -size : size;
}

}  // namespace velarion
