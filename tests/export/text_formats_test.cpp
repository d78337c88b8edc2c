/*
 * Compares the output of three track writers with the expected text byte for byte, then tests an
 * XML escaper and an NMEA reader. The writers share one sample track, which goes through a file in
 * a temporary folder and comes back as a string, so the formats can be compared on the same signs,
 * gap, midnight and rounding. The reader test runs the other way, from sentences to points.
 */
#include <gmock/gmock.h>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/geo_point.h"
#include "export/exported_track.h"
#include "export/igc.h"
#include "export/nmea_reader.h"
#include "export/ozi_track.h"
#include "export/waypoint_plus.h"
#include "export/xml_text.h"
#include "support/temp_folder.h"
#include "track/track.h"

namespace velarion {
namespace {

// Two segments in two corners of the world, over midnight; the last point rounds up to a degree.
std::string Written(void (*write)(const ExportedTrack&, FileReplacement&)) {
  const ExportedTrack track{
      "a,b",
      {{*MakeDateTime({2024, 5, 1, 18, 0, 0}), {24.775333, 121.002918}, 304.8, 10, true},
       {*MakeDateTime({2024, 5, 1, 23, 59, 59}), {-33.5, -0.1278}, -12, 0, false},
       {*MakeDateTime({2024, 5, 2, 6, 0, 0}), {0.999999, -70.25}, 0, 0, true}}};
  const TempFolder folder;
  FileReplacement out(folder / "out");
  write(track, out);
  // The text is read back only after the commit, so the tests see what ends up under the target
  // name.
  out.Commit();
  return ReadFile(folder / "out");
}

TEST(TextFormats, OziTrack) {
  // The comma in the name becomes a space, since commas part the fields. Altitudes turn into feet,
  // 304.8 m into 1000.0, and times into days with a fraction: 18:00 is .75 and 23:59:59 is 1 -
  // 1/86400 = .9999884.
  EXPECT_EQ(Written(WriteOziTrack),
            "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
            "Reserved 3\r\n0,2,255,a b,0,0,2,8421376\r\n3\r\n"
            "24.775333,121.002918,1,1000.0,45413.7500000,,\r\n"
            "-33.500000,-0.127800,0,-39.4,45413.9999884,,\r\n"
            "0.999999,-70.250000,1,0.0,45414.2500000,,\r\n");
}

TEST(TextFormats, WaypointPlus) {
  EXPECT_EQ(Written(WriteWaypointPlus),
            "Datum,WGS84,WGS84,0,0,0,0,0\r\n"
            "TP,D,24.775333,121.002918,05/01/2024,18:00:00,1\r\n"
            "TP,D,-33.500000,-0.127800,05/01/2024,23:59:59,0\r\n"
            "TP,D,0.999999,-70.250000,05/02/2024,06:00:00,1\r\n");
}

TEST(TextFormats, Igc) {
  // Positions are degrees and thousandths of a minute: 0.775333 * 60 gives 46.520. For 0.999999
  // the minutes round to 60.000, which must carry into 01 degree 00.000. A B record has no date,
  // so the new day needs an L record before its first point.
  EXPECT_EQ(Written(WriteIgc),
            "AXXX001Velarion AP\r\nHFDTE010524\r\nHFDTM100GPSDATUM:WGS-1984\r\n"
            "B1800002446520N12100175EA0000000305\r\n"
            "B2359593330000S00007668WA00000-0012\r\n"
            "LXXXDATE:020524\r\n"
            "B0600000100000N07015000WA0000000000\r\n");
}

TEST(XmlText, LeavesNothingThatAParserRefuses) {
  // The line feed may stay; the control character, the stray byte and the three bytes of U+FFFF
  // each become one replacement character.
  EXPECT_EQ(XmlText("<a & \"台\">\n\x01\xff\xef\xbf\xbf"),
            "&lt;a &amp; &quot;台&quot;&gt;\n\uFFFD\uFFFD\uFFFD");
}

TEST(NmeaReader, TakesValidFixesOnly) {
  const TrackGrid points = ReadNmea(
      "$GPGGA,080000.00,3330.0000,S,07015.0000,W,1,04,00.0,-12.5,M,00.0,M,,*00\r\n"
      "$GNRMC,080000.25,A,3330.0000,S,07015.0000,W,010.5,000.0,010524,000.0,W*00\n"
      "$GPRMC,080001,V,3330.0000,S,07015.0000,W,010.5,000.0,010524,000.0,W*00\n"
      "$GPRMC,080002,A,,,,,,,010524,,*00\n"
      "$GPRMC,080003,A,9930.0000,S,07015.0000,W,010.5,000.0,010524,000.0,W*00\n"
      "$GPRMC,,A,3330.0000,S,07015.0000,W,010.5,000.0,320524,000.0,W*00\n$GPRMC,0800");
  // The first two sentences merge into one point, with the altitude from GGA and the speed and
  // date from RMC; the quarter second is dropped. The others fail by status V, empty fields,
  // latitude 99, day 32 or a line cut short.
  ASSERT_EQ(points.size(), 1);
  EXPECT_EQ(points[0].utc, MakeDateTime({2024, 5, 1, 8, 0, 0}));
  EXPECT_EQ(points[0].position, (GeoPoint{-33.5, -70.25}));
  EXPECT_EQ(points[0].altitude, -12.5);
  EXPECT_EQ(points[0].speed, 10.5);
}

}  // namespace
}  // namespace velarion
