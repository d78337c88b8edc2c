/*
 * Compares the three texts made from a track, byte for byte where it matters. TextsOf decodes the
 * built file once, writes CSV and NMEA from the full track, and makes the track text from the
 * thinned rows. The three therefore need not hold the same points, and several tests are about
 * that difference. The last one has gpsdecode read the NMEA.
 */
#include "track/track_text.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"
#include "support/track_builder.h"
#include "track/nmea.h"
#include "track/thinning.h"
#include "track/track_file.h"
#include "track/track_file_header.h"

namespace velarion {
namespace {

using testing::HasSubstr;

struct Texts {
  std::string track;
  std::string csv;
  std::string nmea;
};

Texts TextsOf(const TrackBuilder& builder, const RegionalFormats& formats = {}) {
  const TempFolder folder;
  Progress progress;
  const DecodedTrack track = DecodeTrackFile(TrackFile(builder.bytes()), progress);
  FileReplacement csv(folder / "csv");
  FileReplacement nmea(folder / "nmea");
  WritePointCsv(track, formats, csv, progress);
  WriteNmea(track, SentenceSet::kAll, nmea, progress);
  // The files take their names only on Commit, so both must be committed before they are read back
  // below.
  csv.Commit();
  nmea.Commit();
  return {TrackText(ThinTrack(track, Thinning::To(3000)), formats), ReadFile(folder / "csv"),
          ReadFile(folder / "nmea")};
}

// Between the two sentences that vary stand two fixed ones, whose checksums can therefore be
// written out.
std::string Sentences(std::string_view gga, std::string_view rmc) {
  return std::string(gga) +
         "\r\n$GPGSA,A,3,01,02,03,04,,,,,,,,,00.0,00.0,00.0*06\r\n"
         "$GPGSV,1,1,04,01,38,356,39,02,42,122,39,03,70,064,39,04,58,025,39*7A\r\n" +
         std::string(rmc) + "\r\n";
}

TEST(TrackTexts, AreRightToTheByteForEveryHead) {
  // A head added to the table stops the test here until the number is changed.
  ASSERT_EQ(TrackFileHeaderTable().size(), 9U);
  for (const TrackFileHeader& head : TrackFileHeaderTable()) {
    SCOPED_TRACE(head.bytes);
    TrackBuilder track(head.bytes);
    track.Add({{2015, 12, 11, 3, 3, 0}, {24.777635, 121.022427}});
    track.Add({{2015, 12, 11, 3, 4, 4}, {24.777635, 121.022427}, 105, 12});
    track.Add({.utc = {2015, 12, 11, 3, 5, 0}, .position = {-3.5, -7.25}, .tagged = true});
    track.Add({{2015, 12, 11, 3, 5, 32}, {-3.5, -7.25}, 98, 0});

    const Texts texts = TextsOf(track);
    const std::string first = "2015/12/11,03:04:04,24.777635,121.022427,105,12,0\r\n";
    const std::string second = "2015/12/11,03:05:32,-3.500000,-7.250000,98,0,1\r\n";
    // Each point has two rows. The first is both the start and the point before a new segment; the
    // second is both the segment start and the end, which is given once more.
    EXPECT_EQ(texts.track, first + first + second + second);
    EXPECT_EQ(texts.csv,
              "Lat,Lon,Date,Time,Alt,Sspeed,Att1\r\n"
              "24.777635,121.022427,2015/12/11,03:04:04,105,12,0\r\n"
              "-3.500000,-7.250000,2015/12/11,03:05:32,98,0,1\r\n");
    // The NMEA also has the record of 03:05:00, which the other two leave out as too near its
    // segment start. 24.777635 becomes 24 degrees and 0.777635 * 60 = 46.6581 minutes.
    EXPECT_EQ(
        texts.nmea,
        Sentences("$GPGGA,030404.00,2446.6581,N,12101.3456,E,1,04,00.0,105.0,M,00.0,M,,*56",
                  "$GPRMC,030404.00,A,2446.6581,N,12101.3456,E,012.0,000.0,111215,000.0,W*44") +
            Sentences("$GPGGA,030500.00,0330.0000,S,00715.0000,W,1,04,00.0,100.0,M,00.0,M,,*53",
                      "$GPRMC,030500.00,A,0330.0000,S,00715.0000,W,010.0,000.0,111215,000.0,W*46") +
            Sentences("$GPGGA,030532.00,0330.0000,S,00715.0000,W,1,04,00.0,098.0,M,00.0,M,,*52",
                      "$GPRMC,030532.00,A,0330.0000,S,00715.0000,W,000.0,000.0,111215,000.0,W*46"));
  }
}

TEST(TrackTexts, TakeTheRegionalDateButAlwaysAPoint) {
  TrackBuilder track = TrackBuilder().Start({2024, 5, 1, 8, 0, 0}, {0, 0});
  track.Add({{2024, 5, 1, 8, 0, 0}, {0, 0}, 101, 12.3});
  const Texts texts = TextsOf(track, {"d.M.yyyy", '.', ','});
  // Numbers keep the point although a comma is set, since the comma divides the columns. The
  // second point of the same second stands at 25 hundredths, so its altitude is 100 + 1 * 0.25.
  EXPECT_THAT(texts.track,
              testing::EndsWith("1.5.2024,08.00.00,-0.000000,-0.000000,100.25,12.3,0\r\n"));
  EXPECT_THAT(texts.nmea, HasSubstr("$GPRMC,080000.25,A,0000.0000,S,00000.0000,W,012.3,"));
}

TEST(TrackTexts, OnlyTheCsvHoldsAPointThatIsNotWritten) {
  // The head matters, because not all record layouts can hold the mark for a point that is not
  // written.
  TrackBuilder track = TrackBuilder("ParvelleV1.01000").Start().Walk(1);
  Fix hidden = track.Next();
  hidden.not_written = true;
  const Texts texts = TextsOf(track.Add(hidden));
  EXPECT_THAT(texts.csv, HasSubstr("08:00:20"));
  EXPECT_THAT(texts.track, Not(HasSubstr("08:00:20")));
  EXPECT_THAT(texts.nmea, Not(HasSubstr("080020")));
}

TEST(TrackTexts, GpsdecodeReadsTheNmea) {
  const Texts texts = TextsOf(TrackBuilder().Start({2024, 5, 1, 8, 0, 0}, {-33.5, -70.25}).Walk(3));
  const ProgramResult decoded = RunProgram("gpsdecode", {}, texts.nmea);
  ASSERT_EQ(decoded.exit_code, 0) << decoded.errors;
  EXPECT_THAT(decoded.output, HasSubstr(R"("time":"2024-05-01T08:00:30.000Z")"));
  // Three steps of 0.001 degree lead from -33.5 to -33.497, which is 33 degrees 29.82 minutes and
  // survives the four decimals of the sentence.
  EXPECT_THAT(decoded.output, HasSubstr(R"("lat":-33.497000000,"lon":-70.250000000)"));
}

}  // namespace
}  // namespace velarion
