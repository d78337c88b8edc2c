/*
 * Writes a decoded track as NMEA sentences: GGA and RMC for each written point, with fixed
 * satellite sentences between them on request. The fields are built in a LineBuffer, and
 * AppendNmeaSentence then adds the frame and checksum. Segment openers are merged in ahead of the
 * point that follows them.
 */
#include "track/nmea.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/date_time.h"
#include "track/line_buffer.h"
#include "track/track_file_record.h"

namespace velarion {
namespace {

void AddTime(LineBuffer& fields, const AcceptedPoint& point) {
  fields.Clock(point.utc, "").Add('.').Digits(point.hundredths, 2);
}

void AddAngle(LineBuffer& fields, int32_t angle, size_t degree_digits, std::string_view letters) {
  const int32_t size = std::abs(angle);
  fields.Add(',').Digits(size / LoggerPosition::kPerDegree, degree_digits);
  // The minutes follow the degrees without a separator: a remainder of 123456 after 25 degrees
  // gives 2512.3456.
  fields.Fixed<4>(size % LoggerPosition::kPerDegree, 2).Add(',').Add(letters[angle > 0 ? 0 : 1]);
}

void AddPosition(LineBuffer& fields, LoggerPosition position) {
  AddAngle(fields, position.latitude, 2, "NS");
  AddAngle(fields, position.longitude, 3, "EW");
}

void AppendGga(std::string& text, const AcceptedPoint& point) {
  LineBuffer fields;
  AddTime(fields.Add("GPGGA,"), point);
  AddPosition(fields, point.position);
  // Rounded to whole tenths first, as the buffer takes integers: 50.5 metres becomes 505 and then
  // "050.5".
  fields.Add(",1,04,00.0,").Fixed<1>(std::lrint(point.altitude * 10), 3).Add(",M,00.0,M,,");
  AppendNmeaSentence(text, fields.view());
}

void AppendRmc(std::string& text, const AcceptedPoint& point) {
  const CivilTime time = ToCivil(point.utc);
  LineBuffer fields;
  AddTime(fields.Add("GPRMC,"), point);
  AddPosition(fields.Add(",A"), point.position);
  fields.Add(',').Fixed<1>(point.speed_tenths, 3).Add(",000.0,");
  // Day, month and two-digit year run together: 1 May 2024 is 010524.
  fields.Digits(time.day, 2).Digits(time.month, 2).Digits(time.year % 100, 2).Add(",000.0,W");
  AppendNmeaSentence(text, fields.view());
}

}  // namespace

void AppendNmeaSentence(std::string& text, std::string_view fields) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  unsigned char checksum = 0;
  // The checksum is the XOR of the characters between the dollar sign and the asterisk, neither
  // included.
  for (const char character : fields) checksum ^= static_cast<unsigned char>(character);
  text += '$';
  text += fields;
  text += {'*', kHexDigits[checksum >> 4], kHexDigits[checksum & 0xF], '\r', '\n'};
}

void WriteNmea(const DecodedTrack& track, SentenceSet sentences, FileReplacement& out,
               Progress& progress) {
  // Built once, since it is the same for every point. It stays empty for the smaller set, so
  // appending it then adds nothing.
  std::string satellites;
  if (sentences == SentenceSet::kAll) {
    AppendNmeaSentence(satellites, kGsaFields);
    AppendNmeaSentence(satellites, kGsvFields);
  }
  std::string text;
  const auto write = [&](const AcceptedPoint& point) {
    if (point.not_written) return;
    text.clear();
    AppendGga(text, point);
    text += satellites;
    AppendRmc(text, point);
    out.Write(text);
  };

  progress.Start(track.points.size());
  auto opener = track.openers.begin();
  // Runs one step past the last point, to reach openers that no point follows.
  for (size_t index = 0; index <= track.points.size(); ++index) {
    // Several openers can share an index when segments broke off before settling. This relies on
    // openers being in ascending order, as the decoder stores them.
    for (; opener != track.openers.end() && opener->before == index; ++opener) write(opener->point);
    if (index < track.points.size()) write(track.points[index]);
    progress.Set(index);
  }
}

}  // namespace velarion
