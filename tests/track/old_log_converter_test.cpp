/*
 * Checks the conversion of old logs to text and to NMEA sentences. OldLogBytes packs single
 * records, which are joined into a log and given to ConvertOldLogToText or ConvertOldLogToNmea.
 * The first returns nothing when it refuses a log, and the two differ in which records they leave
 * out.
 */
#include "track/old_log_converter.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "support/old_log_builder.h"
#include "support/run_program.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

const DateTime kSummer = *MakeDateTime({2009, 7, 4, 3, 4, 5});

size_t PointsOf(const std::string& log) {
  // The log must be one that is accepted, since the result is used without a check.
  return ConvertOldLogToText(log, true, {})->points.size();
}

TEST(OldLogConverter, WritesTheTextAndTheSentencesInUtc) {
  // At 0° 0° the geoid lies 17 m above the ellipsoid.
  const std::string log =
      OldLogBytes({.utc = kSummer, .position = {0, 0}, .height = 140, .tag = true});

  // The seven stray bytes at the end are ignored. A coordinate of zero is written as negative,
  // hence the minus signs here and S and W below. The altitude is 140 - 17 = 123.
  const OldLogText converted = ConvertOldLogToText(log + "cut off", true, {}).value();
  EXPECT_EQ(converted.text, "2009/07/04,03:04:05,-0.000000,-0.000000,123, 19.4388, 1\r\n");
  EXPECT_THAT(converted.nmea,
              testing::StartsWith(
                  "$GPGGA,030405.001,0000.0000,S,00000.0000,W,1,04,00.0,123.0,M, 17.0,M,,*"));
  // The pattern must match the whole text, so no further sentence may follow. Single dots stand
  // for the dollar sign, and the last three for the asterisk and two checksum digits.
  EXPECT_THAT(ConvertOldLogToNmea(log, OldLogSentences::kGgaRmc, false).text,
              MatchesRegex(".GPGGA,.*,123.0,M,00.0,M,,...\r\n.GPRMC,.*,040709,000.0,W...\r\n"));
  EXPECT_THAT(ConvertOldLogToNmea(log, OldLogSentences::kRmcWithAltitude, false).text,
              MatchesRegex(".GPRMC,030405.001,A,0000.0000,S,00000.0000,W,019.4,000.0,040709,000.0,"
                           "123.0,W...\r\n"));
}

TEST(OldLogConverter, GpsdReadsTheSentences) {
  const std::string log =
      OldLogBytes({kSummer, {-33.5, -70.25}}) + OldLogBytes({kSummer + 1s, {-33.5, -70.25}});
  const ProgramResult decoded =
      RunProgram("gpsdecode", {"-j"}, ConvertOldLogToNmea(log, OldLogSentences::kAll, false).text);
  EXPECT_THAT(decoded.output, HasSubstr("T03:04:06.001Z"));
  // A last digit may be lost on the way through degrees and minutes, so 33.4999 will do for 33.5.
  EXPECT_THAT(decoded.output,
              testing::ContainsRegex("\"lat\":-33.(5000|4999)[0-9]*,\"lon\":-70.2(500|499)"));
}

TEST(OldLogConverter, WritesOnlyWhatIsInsideTheWindow) {
  const std::pair<OldLogPoint, size_t> cases[] = {
      {{.utc = kSummer, .speed = 257}, 1},
      {{.utc = kSummer, .speed = 258}, 0},
      {{.utc = kSummer, .has_fix = false}, 0},
      {{.utc = *MakeDateTime({2006, 6, 24, 23, 59, 59})}, 0},
      {{.utc = *MakeDateTime({2006, 6, 25})}, 1},
      {{.utc = *MakeDateTime({2011, 12, 31, 23, 59, 59})}, 1},
      {{.utc = *MakeDateTime({2012, 1, 1})}, 0},
  };
  // Both limits of the date are inclusive, to the second.
  for (const auto& [point, written] : cases) {
    EXPECT_EQ(PointsOf(OldLogBytes(point)), written) << RegionalFormats().DateAndTime(point.utc);
  }
}

TEST(OldLogConverter, EachConverterHasItsOwnLimitForJumps) {
  const std::string log =
      OldLogBytes({kSummer, {10, 10}}) + OldLogBytes({kSummer + 1s, {10.0014, 10}}) +  // 155 m
      OldLogBytes({kSummer + 1s, {10.0028, 10}}) + OldLogBytes({kSummer + 2s, {10.1, 10}}) +
      OldLogBytes({kSummer + 1h, {10, 10}, 19000}) +
      OldLogBytes({.utc = kSummer + 2h, .position = {10, 10}, .has_fix = false});
  // The fifth record is back at the first place an hour later, so only its height of 19000 keeps
  // it out.
  EXPECT_EQ(PointsOf(log), 1);

  const OldLogNmea nmea = ConvertOldLogToNmea(log, OldLogSentences::kRmcWithAltitude, false);
  // Each written point gives one sentence here. Three of the six records are left out, but only
  // one counts as a jump.
  EXPECT_EQ(std::ranges::count(nmea.text, '$'), 3);
  EXPECT_EQ(nmea.jumps, 1);
  // With the last argument true, the record without a fix, two hours after the first, is written
  // too.
  EXPECT_THAT(ConvertOldLogToNmea(log, OldLogSentences::kAll, true).text, HasSubstr("050405.001"));
}

TEST(OldLogConverter, OneRecordWithoutBit15RefusesTheLog) {
  // The last record has no fix and would give no point anyway, yet it decides whether the log is
  // accepted.
  const std::string log =
      OldLogWalk(kSummer, 3) + OldLogBytes({.utc = kSummer, .has_fix = false, .bit15 = false});
  EXPECT_FALSE(ConvertOldLogToText(log, true, {}));
  EXPECT_EQ(ConvertOldLogToText(log, false, {})->points.size(), 3);
}

}  // namespace
}  // namespace velarion
