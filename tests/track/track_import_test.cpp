/*
 * Checks how an imported track is split into local days, stored and noted in the ledger, and how
 * several files are combined. Days shows the split as short strings, while the storing tests look
 * at the files left in a temporary folder. Each record is dated in the zone of its own longitude,
 * so local times may run backwards within a day.
 */
#include "track/track_import.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/regional_formats.h"
#include "support/temp_folder.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;
using testing::ElementsAre;
using testing::Key;

// Each day as "start end records".
std::vector<std::string> Days(const TrackBuilder& track) {
  const RegionalFormats formats = {"MM-dd"};
  Progress progress;
  std::vector<std::string> days;
  for (const TrackDay& day : SplitByLocalDay(TrackFile(track.bytes()), progress).days) {
    // The records of a day are raw bytes, so their number is the size divided by that of a block.
    days.push_back(formats.DateAndTime(day.start) + ' ' + formats.Time(day.end) + ' ' +
                   std::to_string(day.records.size() / kTrackBlockSize));
  }
  return days;
}

TrackBuilder AcrossMidnight(double longitude, std::string_view head = "ParvelleV2.00000") {
  return TrackBuilder(head).Add({{2024, 5, 1, 23, 30, 0}, {25, longitude}}).Walk(3, 1200);
}

TEST(TrackImport, SplitsAtMidnightInTheZoneOfTheLongitude) {
  // The records run from 23:30 to 00:30 UTC. At 121 degrees the zone is +8, which puts all four on
  // the second of May; at 5 degrees it is 0 and they fall two and two.
  EXPECT_THAT(Days(AcrossMidnight(121)), ElementsAre("05-02 07:30:00 08:30:00 4"));
  EXPECT_THAT(Days(AcrossMidnight(5)),
              ElementsAre("05-01 23:30:00 23:50:00 2", "05-02 00:10:00 00:30:00 2"));

  // Going west, midnight has not come yet where the track is now.
  const TrackBuilder west =
      TrackBuilder().Add({{2024, 5, 1, 23, 50, 0}, {25, -7}}).Walk(1, 1200, {0, -1});
  // Longitude -8 is in zone -1, so 00:10 UTC becomes 23:10 on the day before, earlier than the
  // start of 23:50.
  EXPECT_THAT(Days(west), ElementsAre("05-01 23:50:00 23:10:00 2"));
}

TEST(TrackImport, ADayThatReturnsKeepsItsRecords) {
  TrackBuilder track;
  // In zone +8 the third record is 22:30 on the first day again. Start and end are those of the
  // first and last record, not the earliest and latest.
  for (const int hour : {15, 16, 14, 17}) track.Add({{2024, 5, 1, hour, 30, 0}, {25, 121}});
  EXPECT_THAT(Days(track), ElementsAre("05-01 23:30:00 22:30:00 2", "05-02 00:30:00 01:30:00 2"));
}

TEST(TrackImport, LeavesOutRecordsThatCannotBelong) {
  TrackBuilder track;
  track.AddBlank().Add({{2000, 1, 1}, {}}).Add({{2024, 5, 2, 8}, {}});
  // This record goes back 23 hours and is left out, while the last one, an hour back, stays.
  track.Add({{2024, 5, 1, 9}, {}}).Add({{2026, 5, 2, 9}, {}}).Add({{2024, 6, 31, 9}, {}});
  track.Add({.utc = {2024, 5, 2, 9}, .tagged = true, .not_written = true});
  EXPECT_THAT(Days(track.Add({{2024, 5, 2, 7}, {}})), ElementsAre("05-02 08:00:00 07:00:00 2"));
}

TEST(TrackImport, StoresTheCopyAndAPartForEachOfSeveralDays) {
  const auto import = [](const std::string& name, const TrackBuilder& track) {
    const TempFolder folder;
    const fs::path stored = folder / "PVX";
    EnsureFolder(stored);
    Progress progress;
    StoredTrackLedger ledger(folder / "PVX.ledger", stored);
    TrackImport(TrackFile(track.bytes()), "/logger/" + name, progress)
        .Store(stored, ledger, Overwrite::kImportedOnly);
    // The contents are read into memory here, before the temporary folder goes.
    return FolderContents(stored);
  };
  EXPECT_THAT(import("trip.pvx", AcrossMidnight(121)), ElementsAre(Key("trip.pvx")));
  EXPECT_THAT(import("trip.Pvx", AcrossMidnight(5)),
              ElementsAre(Key("trip.Pvx"), Key("trip_20240501.dat"), Key("trip_20240502.dat")));

  const TrackBuilder track = AcrossMidnight(5, "QUORVENTH V2.00 ");
  const auto files = import("trip.pvx", track);
  EXPECT_EQ(files.at("trip.pvx"), track.bytes());
  // The part begins after the head and the two records of the first day, 16 + 2 * 16 = 48 bytes.
  // Its head is the canonical one, while the copy keeps the bytes as they came.
  EXPECT_EQ(files.at("trip_20240502.PVX"), "QUORVENTH V2.000" + track.bytes().substr(48));
}

TEST(StoredTrackLedger, KnowsWhatItNotedOfFilesThatAreThereAndNothingElse) {
  const TempFolder folder;
  const fs::path file = folder / "PVX.ledger";
  folder.Write("PVX/a b.PVX", "cut");
  folder.Write("PVX/c.pvx", "whole");
  {
    StoredTrackLedger ledger(file, folder / "PVX");
    ledger.Note("a b.PVX", StoredContent::Of("cut"), StoredTrackLedger::Writer::kCutter);
    // Content given in pieces must count the same as in one, as the lookup with "whole" shows.
    ledger.Note("c.pvx", StoredContent::Of("who", "le"), StoredTrackLedger::Writer::kImport);
    ledger.Note("gone.pvx", StoredContent::Of("x"), StoredTrackLedger::Writer::kImport);
    ledger.Save();
  }
  const std::string saved = ReadFile(file);
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("gone.pvx")));
  const StoredTrackLedger ledger(file, folder / "PVX");
  EXPECT_EQ(ledger.WriterOf("a b.PVX", StoredContent::Of("cut")),
            StoredTrackLedger::Writer::kCutter);
  EXPECT_EQ(ledger.WriterOf("c.pvx", StoredContent::Of("whole")),
            StoredTrackLedger::Writer::kImport);
  // A note holds only for the very content it was made for; one byte more and the writer is
  // unknown.
  EXPECT_EQ(ledger.WriterOf("c.pvx", StoredContent::Of("whole!")), std::nullopt);
  EXPECT_EQ(ledger.SizeOf("c.pvx"), 5U);

  // A line that is not understood is no record at all.
  const std::string line = saved.substr(saved.find("import "));
  std::string not_hexadecimal = line;
  // The places 7 and 9 in the line are the size and the first digit after it. They hold only while
  // the size, 5, has a single digit.
  not_hexadecimal[9] = 'g';
  for (const std::string& damage : {"import 5 00 c.pvx\r\n"s, "copy" + line.substr(6),
                                    "import x" + line.substr(8), not_hexadecimal}) {
    folder.Write("PVX.ledger", damage);
    EXPECT_EQ(StoredTrackLedger(file, folder / "PVX").SizeOf("c.pvx"), std::nullopt) << damage;
  }
}

TEST(TrackImport, CombiningKeepsOneHeadAndWholeRecords) {
  const TempFolder folder;
  const std::string a(16, 'a');
  const std::string b(16, 'b');
  const std::filesystem::path parts[] = {folder.Write("1", "ParvelleV1.01000" + a + "rest"),
                                         folder.Write("2", "short"),
                                         folder.Write("3", "ParvelleV2.00000" + b + b)};
  // The four bytes after the first record are dropped, the file shorter than a head adds nothing,
  // and the third loses its head although its version differs.
  EXPECT_EQ(CombineTrackFiles(parts), "ParvelleV1.01000" + a + b + b);
}

}  // namespace
}  // namespace velarion
