/*
 * Checks the reading of logger files from the head down to single records. A file is a head of 16
 * bytes followed by records of 16 bytes each, and the head is turned into one canonical form. The
 * tests cover heads that are recognised, replaced or refused, the record layouts, and files
 * refused as a whole.
 */
#include "track/track_file.h"

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "support/temp_folder.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using namespace std::string_literals;

TEST(TrackFileHeader, KnowsEachVersionInItsShortAndItsFullForm) {
  // The s suffix keeps the zero bytes, at which a plain literal would end. What follows a zero
  // does not count, but other letters after the version make the head unknown.
  const std::pair<std::string, std::string_view> heads[] = {
      {"ParvelleV1.01\0zz"s, "ParvelleV1.01000"},   {"ParvelleV1.01abc", "Parvelle00000000"},
      {"ParvelleV3.00\0\0\0"s, "ParvelleV3.00000"}, {"ParvelleV1.04000", "ParvelleV1.04000"},
      {"QUORVENTH V1.00 ", "QUORVENTH V1.000"},     {"QUORVENTH V2.00 ", "QUORVENTH V2.000"},
      {"QUORVENTH V2.00\0"s, "ParvelleV1.01000"},   {"SomebodyV2.00000", "Parvelle00000000"},
  };
  for (const auto& [given, canonical] : heads) {
    EXPECT_EQ(ParseTrackFileHeader(given).value().bytes, canonical) << given;
  }
}

TEST(TrackFileHeader, RefusesErasedMemoryAndXml) {
  // A valid version does not save a head whose brand is erased, and a byte order mark does not
  // hide XML.
  for (const std::string& head : {std::string(8, '\xFF') + "V2.00000", "<?xml version='1'"s,
                                  "\xEF\xBB\xBF<gpx version='1"s}) {
    EXPECT_FALSE(ParseTrackFileHeader(head)) << head;
  }
}

TEST(TrackFileRecord, UnpacksEachLayout) {
  // The word is 2015-12-11 03:04:05 in the newer layouts.
  const std::string bytes = "\x05\x31\x16\x3F\x79\x81\x22\x38\x18\x2E\x41\x51\x01\x02\xCA\x73";

  const UnpackedTrackPoint tenths = TrackFileRecord(bytes, RecordLayout::kTenthKnots).Unpack();
  EXPECT_EQ(tenths.time, (CivilTime{2015, 12, 11, 3, 4, 5}));
  EXPECT_EQ(tenths.position.Rounded(), (GeoPoint{24.777635, -121.022427}));
  EXPECT_EQ(tenths.altitude, 258);
  EXPECT_EQ(tenths.speed_tenths, 1673);
  EXPECT_TRUE(tenths.tagged && !tenths.not_written);

  const UnpackedTrackPoint whole = TrackFileRecord(bytes, RecordLayout::kWholeKnots).Unpack();
  // The upper four bits of the last word are not part of the speed here. In the old layout below
  // all sixteen are, which leaves no room there for the marks.
  EXPECT_EQ(whole.speed_tenths, 0xA73 * 10);
  EXPECT_TRUE(whole.tagged && whole.not_written);

  const UnpackedTrackPoint old = TrackFileRecord(bytes, RecordLayout::kOld).Unpack();
  EXPECT_EQ(old.time, (CivilTime{2063, 1, 12, 12, 16, 20}));
  EXPECT_EQ(old.speed_tenths, 0xCA73 * 10);
  EXPECT_FALSE(old.tagged);
}

TEST(TrackFile, TakesAnUnknownHeadOnlyBeforeRecords) {
  const std::string track = TrackBuilder("no brand at all ").Start().Walk(3).bytes();
  // Start gives two records and Walk three; the seven bytes after them are no whole record.
  EXPECT_EQ(TrackFile(track + "cut off").size(), 5U);
  EXPECT_THROW(TrackFile(track + std::string(6 * 16, 'x')), BadTrackFile);
}

// No logger holds a file of gigabytes, and reading one whole would take the computer's memory.
TEST(TrackFile, RefusesAFileFarLargerThanALoggerWithoutReadingIt) {
  const TempFolder folder;
  const std::filesystem::path huge =
      folder.Write("huge.pvx", TrackBuilder().Start().Walk(3).bytes());
  // The file still begins as a good track, so only its size can be the reason to refuse it. The
  // wide type matters, as 4 << 30 does not fit in an int of 32 bits.
  std::filesystem::resize_file(huge, std::uintmax_t{4} << 30);  // sparse: it takes no disk space
  try {
    TrackFile::Read(huge);
    ADD_FAILURE() << "read whole";
  } catch (const BadTrackFile& failure) {
    EXPECT_EQ(failure.fault(), BadTrackFile::Fault::kRefused);
  }
}

}  // namespace
}  // namespace velarion
