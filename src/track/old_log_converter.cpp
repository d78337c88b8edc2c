/*
 * Turns a serial log into text rows and NMEA sentences. Both converters read all the records, let
 * ScanLog sift them into fixes, and then format those in order. What the converters accept differs
 * only through the JumpRule they hand to ScanLog and through the bit 15 check of the text
 * converter. Angles are rounded once, when a Fix is made, so the text row and the sentences of a
 * fix show the same position.
 */
#include "track/old_log_converter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/date_time.h"
#include "base/numbers.h"
#include "track/geodesy.h"
#include "track/nmea.h"
#include "track/old_log_record.h"
#include "track/track_text.h"

namespace velarion {
namespace {

constexpr double kKnotsPerMetreASecond = 1.94388;
// In metres, and compared with the height above the ellipsoid, before the geoid is taken off.
constexpr double kGreatestHeight = 18000;

struct JumpRule {
  double metres_a_second = 0;
  // Without this, two records of the same second may not differ in position at all.
  bool same_second_counts_as_one = false;
  bool every_record_has_fix = false;
};

// An angle as NMEA writes it, with minutes of four decimals.
struct NmeaAngle {
  // An angle of exactly zero is not positive, so it gets the minus letter.
  explicit NmeaAngle(double angle) : positive(angle > 0) {
    // A step is a ten-thousandth of a minute, 600'000 to the degree. Rounding before the split
    // keeps the minutes from being written as 60.0000: 12.99999999 becomes 7'800'000 steps, which
    // is 13 degrees and 0 minutes.
    const long steps = std::lround(std::abs(angle) * 600'000);
    degrees = static_cast<int>(steps / 600'000);
    minutes = static_cast<double>(steps % 600'000) / 10'000;
  }

  // For example, -5.5 with three digits, 'E' and 'W' gives "00530.0000,W".
  std::string Fields(int digits, char plus, char minus) const {
    return fmt::format("{:0{}}{:07.4f},{}", degrees, digits, minutes, positive ? plus : minus);
  }

  // With the six decimals of the text file.
  double Decimal() const {
    // Starts from the rounded minutes, not from the original angle, and the sign comes in with the
    // scale.
    return std::round((degrees + minutes / 60) * (positive ? 1e6 : -1e6)) / 1e6;
  }

  bool positive;
  int degrees;
  double minutes;
};

struct Fix {
  DateTime utc;
  NmeaAngle latitude;
  NmeaAngle longitude;
  double altitude;  // metres above the sea
  double geoid;     // metres above the ellipsoid
  double knots;
  bool tag;
};

struct Scan {
  std::vector<Fix> fixes;
  size_t jumps = 0;
};

// All limits on week and speed are exclusive, so weeks 1381 to 1999 pass. The week decides at the
// early end and the year at the late end. A speed of 257 m/s is 499.6 knots and passes; 258 is
// 501.5 and does not.
bool IsInWriteWindow(const OldLogRecord& record) {
  const int year = ToCivil(record.utc).year;
  return record.gps_week > 1380 && record.gps_week < 2000 && year >= 2001 && year <= 2011 &&
         record.speed * kKnotsPerMetreASecond < 500;
}

// At 100 m/s, five seconds allow 500 m. A record dated before `from` has a negative allowance, so
// it counts as a jump even when it has not moved.
bool Jumps(const OldLogRecord& from, const OldLogRecord& to, const JumpRule& rule) {
  auto seconds = (to.utc - from.utc).count();
  if (seconds == 0 && rule.same_second_counts_as_one) seconds = 1;
  return static_cast<double>(seconds) * rule.metres_a_second <
         std::hypot(to.ecef[0] - from.ecef[0], to.ecef[1] - from.ecef[1],
                    to.ecef[2] - from.ecef[2]);
}

Scan ScanLog(const std::vector<OldLogRecord>& records, const JumpRule& rule) {
  Scan scan;
  // The first record is compared with itself and so never jumps. An empty log leaves the pointer
  // unused.
  const OldLogRecord* reference = records.data();
  for (const OldLogRecord& record : records) {
    if (!record.has_fix && !rule.every_record_has_fix) continue;
    if (Jumps(*reference, record, rule)) {
      ++scan.jumps;
      // The reference stays where it was, so one stray position does not turn the good ones after
      // it into jumps. The allowance grows with the time since the reference.
      continue;
    }
    const auto [position, height] = EcefToGeodetic(record.ecef[0], record.ecef[1], record.ecef[2]);
    // A record that is too high is passed over without counting as a jump and without becoming the
    // reference. The first record is exempt.
    if (height > kGreatestHeight && &record != records.data()) continue;

    // Must come before the window test: a record that is not written still serves to judge the
    // next one.
    reference = &record;
    if (!IsInWriteWindow(record)) continue;
    const double geoid = GeoidSeparation(position);
    scan.fixes.push_back({record.utc, NmeaAngle(position.latitude), NmeaAngle(position.longitude),
                          height - geoid, geoid, record.speed * kKnotsPerMetreASecond, record.tag});
  }
  return scan;
}

// The caller passes the geoid field as finished text, because one converter writes the computed
// separation and the other a fixed one. The altitude has the separation taken off in either case.
void AppendSentences(std::string& text, const Fix& fix, OldLogSentences sentences,
                     std::string_view geoid) {
  const CivilTime time = ToCivil(fix.utc);
  // The records count whole seconds, so the thousandths are fixed text.
  const std::string clock = fmt::format("{:02}{:02}{:02}.001", time.hour, time.minute, time.second);
  const std::string place =
      fix.latitude.Fields(2, 'N', 'S') + ',' + fix.longitude.Fields(3, 'E', 'W');
  const std::string altitude = fmt::format("{:5.1f}", fix.altitude);
  const bool rmc_alone = sentences == OldLogSentences::kRmcWithAltitude;

  if (!rmc_alone) {
    AppendNmeaSentence(
        text, fmt::format("GPGGA,{},{},1,04,00.0,{},M,{},M,,", clock, place, altitude, geoid));
  }
  if (sentences == OldLogSentences::kAll) {
    AppendNmeaSentence(text, kGsaFields);
    AppendNmeaSentence(text, kGsvFields);
  }
  // Cuts off rather than rounds: 10 m/s is 19.4388 knots, which gives 194 tenths and the field
  // "019.4".
  const auto tenths = static_cast<int>(fix.knots * 10);
  // When RMC stands alone, the altitude goes in as an extra field before the closing W, since no
  // GGA carries it.
  AppendNmeaSentence(text, fmt::format("GPRMC,{},A,{},{:03}.{},000.0,{:02}{:02}{:02},000.0,{}W",
                                       clock, place, tenths / 10, tenths % 10, time.day, time.month,
                                       time.year % 100, rmc_alone ? altitude + ',' : ""));
}

std::string TextLine(const TrackPoint& point, const RegionalFormats& formats) {
  return fmt::format("{},{},{},{},{}, {}, {:d}\r\n", formats.Date(point.utc),
                     formats.Time(point.utc), CoordinateText(point.position.latitude),
                     CoordinateText(point.position.longitude), GeneralNumber(point.altitude),
                     GeneralNumber(point.speed), point.break_point);
}

}  // namespace

std::optional<OldLogText> ConvertOldLogToText(std::string_view log, bool bit15_check,
                                              const RegionalFormats& formats) {
  const std::vector<OldLogRecord> records = ReadOldLog(log);
  // Records without a fix are tested too. An empty log passes and gives an empty result, not
  // nullopt.
  if (bit15_check && !std::ranges::all_of(records, &OldLogRecord::bit15)) return std::nullopt;

  OldLogText result;
  for (const Fix& fix : ScanLog(records, {.metres_a_second = 100}).fixes) {
    const TrackPoint point{.utc = fix.utc,
                           .position = {fix.latitude.Decimal(), fix.longitude.Decimal()},
                           .altitude = std::trunc(fix.altitude),
                           .speed = fix.knots,
                           .break_point = fix.tag};
    result.points.push_back(point);
    result.text += TextLine(point, formats);
    AppendSentences(result.nmea, fix, OldLogSentences::kAll, fmt::format("{:5.1f}", fix.geoid));
  }
  return result;
}

OldLogNmea ConvertOldLogToNmea(std::string_view log, OldLogSentences sentences,
                               bool every_record_has_fix) {
  // The records live only until this statement ends. That is enough, because a Fix holds values
  // and no view into them.
  const Scan scan = ScanLog(ReadOldLog(log), {.metres_a_second = 300,
                                              .same_second_counts_as_one = true,
                                              .every_record_has_fix = every_record_has_fix});
  OldLogNmea result{.jumps = scan.jumps};
  for (const Fix& fix : scan.fixes) AppendSentences(result.text, fix, sentences, "00.0");
  return result;
}

}  // namespace velarion
