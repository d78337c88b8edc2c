/*
 * Saves the trip and entries of a sample upload to a temporary folder and checks both the text of
 * the files and what is read back from them. Information1.csv holds the photos, Information2.csv
 * the trip with the entries, and Information3.csv the photos of a web album. The tests hold the
 * records to three rules: a new save replaces the earlier one as a whole, damage is refused with
 * the name of the file, and a save that fails leaves nothing that counts as a record. Save and
 * Read share the fixture's formats, which a test may change between the two calls.
 */
#include "upload/job/resume_records.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "sample_upload.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::SizeIs;

struct Records : testing::Test {
  // Login and folder are not passed on, so a resumed upload has to get them elsewhere.
  void Save(const Upload& upload) {
    SaveResumeRecords(folder.path(), {upload.trip, upload.entries}, formats);
  }
  std::optional<ResumeRecords> Read() { return ReadResumeRecords(folder.path(), formats); }

  // With "|" for each line end.
  std::string Text(const char* name) { return ReplaceAll(ReadFile(folder / name), "\r\n", "|"); }

  // A photo trip with one web album photo, so that a save writes the third file too.
  static Upload AlbumUpload() {
    Upload upload = SamplePhotoUpload();
    upload.trip.web_album_mode = 312;
    upload.trip.web_album_photos = {{"3.jpg", "http://a/3.jpg", "1", "2", "u", "3", "4", "3.jpg"}};
    return upload;
  }

  TempFolder folder;
  RegionalFormats formats;
};

TEST_F(Records, HaveOneValueALine) {
  Upload upload = AlbumUpload();
  // Holds CRLF, LF and a lone CR. Each becomes one break, since a line end left in a value would
  // shift the values after it.
  upload.entries.story = "a\r\n\r\nb\nc\rd";
  upload.trip.photos.resize(1);
  upload.trip.photos[0].description = "two\nlines";
  Save(upload);

  // Three blocks of fifteen lines: the column names after an empty line, the one photo after its
  // row number, and an empty row. Apostrophes are escaped in the paths but not in photo_name.
  EXPECT_EQ(Text("Information1.csv"),
            "|count|photo_name|photo_path|Description|width|height|r_width|r_height|Latitude|"
            "Longitude|smallphoto_path|time|New_Description|smallpdaphoto_path|"
            "1|7|it's.jpeg|/p/photo_tmp/it&#39;s.jpeg|two<br>lines|4000|3000|640|480|24.775333|"
            "121.002918|/p/photo_tmp/S-it&#39;s.jpeg|2015/12/10 09:00:00|<b>Tea</b>|"
            "/p/photo_tmp/P-it&#39;s.jpeg|" +
                std::string(15, '|'));
  EXPECT_EQ(Text("Information2.csv"),
            "2015/12/10 00:00:00|2015/12/10 17:30:05|2|a, b|0|<台北> & more|0|"
            "a<br><br>b<br>c<br>d|/p/html/trip.html|/p/html/trip_photo.html|/p/html/trip_blog.html|"
            "/p/html/trip_pda.html|0.2|170.800003051758|12.3|18.5|/p/tripup.txt|312|1|");
  // Fits the same layout: the eight values of the album photo and a line before them make nine,
  // times three blocks.
  EXPECT_THAT(SplitLines(ReadFile(folder / "Information3.csv")), SizeIs(27));
}

TEST_F(Records, OfATrackTakeThePlaceOfAllEarlierOnes) {
  Save(AlbumUpload());
  Save(SampleTrackUpload());

  // The photo and album files of the first save must go, or they would lie beside a trip that has
  // neither.
  EXPECT_THAT(FolderContents(folder.path()), ElementsAre(Key("Information2.csv")));
  EXPECT_EQ(Text("Information2.csv"),
            "2015/12/10 00:00:00|2015/12/10 17:30:05|2|a, b|0|<台北> & more||"
            "/p/path_html/trip_path.html|/p/path_html/trip_path_blog.html|"
            "0.2|170.800003051758|12.3|18.5|/p/tripup.txt|0|");
  EXPECT_EQ(Read()->trip.pages.track_page, "/p/path_html/trip_path.html");
  // Without records Read returns an empty optional; throwing is kept for damaged ones.
  RemoveResumeRecords(folder.path());
  EXPECT_FALSE(Read());
}

TEST_F(Records, ReadBackUnderACommaLocale) {
  formats = RegionalFormats::OfLocale("de_DE");
  Upload upload = AlbumUpload();
  upload.entries.sharing = SharingMode::kPrivate;
  upload.entries.display_mode = DisplayMode::kPhotoOnly;
  // Drops the row without a count, which leaves the two numbered photos.
  upload.trip.photos = upload.trip.NumberedPhotos();
  Save(upload);
  const auto saved = FolderContents(folder.path());
  EXPECT_THAT(Text("Information2.csv"), HasSubstr("|12,3|18,5|"));

  const ResumeRecords records = Read().value();
  // The sample's story has a bare LF; breaks are read back as CRLF.
  EXPECT_EQ(records.entries.story, "one\r\ntwo");
  EXPECT_EQ(records.trip.statistics, upload.trip.statistics);
  EXPECT_EQ(records.trip.photos.at(0).copies.pda, "/p/photo_tmp/P-it's.jpeg");
  // Saving what was read must give the same bytes. This also covers the values that are not
  // compared one by one, such as sharing and display mode.
  SaveResumeRecords(folder.path(), records, formats);
  EXPECT_EQ(FolderContents(folder.path()), saved);
}

// The separator of the numbers may have changed since they were written.
TEST_F(Records, TakeEitherDecimalSeparator) {
  const Upload upload = AlbumUpload();
  for (const char writer : {',', '.'}) {
    // Save writes with this separator; the switch after it makes Read expect the other one.
    formats.decimal_separator = writer;
    Save(upload);
    formats.decimal_separator = writer == ',' ? '.' : ',';
    const ResumeRecords records = Read().value();
    EXPECT_EQ(records.trip.statistics, upload.trip.statistics) << writer;
    EXPECT_EQ(records.trip.photos.at(0).position, upload.trip.photos.at(0).position) << writer;
  }
}

TEST_F(Records, ThatAreDamagedAreRefusedByName) {
  struct Damage {
    const char* file;
    const char* from;
    const char* to;
  };
  // Covers a missing line, a word for a number, a number out of range (1e300, latitude 240), a
  // choice that does not exist (3), an empty page path and a month 13.
  for (const auto& [file, from, to] : {Damage{"Information2.csv", "a, b\r\n", ""},
                                       {"Information2.csv", "12.3", "twelve"},
                                       {"Information2.csv", "12.3", "1e300"},
                                       {"Information2.csv", "a, b\r\n0", "a, b\r\n3"},
                                       {"Information2.csv", "/p/html/trip.html", ""},
                                       {"Information1.csv", "4000\r\n", ""},
                                       {"Information1.csv", "24.775333", "240"},
                                       {"Information1.csv", "12/10 09", "13/10 09"},
                                       {"Information3.csv", "u\r\n", ""}}) {
    // Saved anew in each round, so that one round's damage does not reach the next.
    Save(AlbumUpload());
    folder.Write(file, ReplaceFirst(ReadFile(folder / file), from, to));
    EXPECT_THAT([&] { Read(); }, testing::ThrowsMessage<Error>(HasSubstr(file))) << from;
  }
}

TEST_F(Records, AreWholeOrAbsentAfterAFailedSave) {
  Save(AlbumUpload());
  const auto whole = FolderContents(folder.path());
  // Fails the first file call of the save, then the second and so on, until a save ends without
  // having met the fault.
  for (int call = 1;; ++call) {
    // The earlier trip has other paths and no album, so that a file left over from it differs from
    // the expected bytes.
    Save(SamplePhotoUpload("/earlier"));
    {
      const FileFaults faults(folder.path(), FileFaults::FailCall(call));
      try {
        Save(AlbumUpload());
      } catch (const FileError&) {
        // Each file goes to a new name first: what is left is whole, and no record without the
        // trip's file.
        EXPECT_FALSE(HasResumeRecords(folder.path()));
        for (const auto& [name, bytes] : FolderContents(folder.path())) {
          EXPECT_TRUE(whole.contains(name) && whole.at(name) == bytes) << call << ' ' << name;
        }
        continue;
      }
      // The fault struck but the save did not throw, so later calls are still to be tried.
      if (faults.struck()) continue;
    }
    // Read outside the block above, when the faults are gone.
    EXPECT_THAT(Read()->trip.web_album_photos, SizeIs(1));
    break;
  }
}

}  // namespace
}  // namespace velarion
