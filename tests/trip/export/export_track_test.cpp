/*
 * Writes a small track in the export formats and has other programs read the results back: GDAL's
 * tools, gpsdecode and Python's zipfile and XML parser print what they find, and that text is
 * compared with literals. The fixture builds a track file in one temporary folder, loads it into
 * the workspace and exports into a second folder, so a listing of the second shows exactly what an
 * export left behind. Some tests call ExportTrack directly, while others go through ToGoogleEarth
 * or ConvertToFile, which take their paths from a queue of prepared prompt answers. Faults
 * injected into a folder show what survives a failed write.
 */
#include "trip/export/export_track.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "support/file_faults.h"
#include "support/jpeg_builder.h"
#include "support/run_program.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/tracks/load_track.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using enum ExportFormat;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;

// Serves as the track file's stem and as the photo name, so both carry non-ASCII letters, angle
// brackets, an ampersand and quotes through each format's escaping. GDAL's CSV doubles the quotes,
// hence the ""co"" in the expected texts.
constexpr const char* kName = "<台北> & \"co\"";

// Three points in the north-east, then a segment of one in the south-west.
TrackBuilder ShortTrack() {
  // A segment of a single point is the edge case here: its begin and end times are equal, and a
  // line format has to draw it from one position.
  return TrackBuilder().Start().Walk(2).Start({2024, 5, 3, 9, 0, 0}, {-33.5, -70.25});
}

// The exit code check does not stop the test, so the output is still returned and compared.
// Carriage returns are dropped to let the expected texts use plain newlines.
std::string Judge(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& input = {}) {
  const ProgramResult result = RunProgram(program, arguments, input);
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  return ReplaceAll(result.output, "\r", "");
}

// The geometry and the named fields of every feature, as GDAL reads them.
std::string Features(const fs::path& file, const std::string& fields,
                     const std::string& layer = {}) {
  // GDAL writes to standard output through /vsistdout/. A layer name has to follow the source
  // file, which is why it is appended last.
  std::vector<std::string> arguments = {
      "-f", "CSV", "/vsistdout/", file, "-lco", "GEOMETRY=AS_WKT", "-select", fields};
  if (!layer.empty()) arguments.push_back(layer);
  const std::string table = Judge("ogr2ogr", arguments);
  // Drops the CSV header row. Without any newline, find gives npos, npos + 1 wraps to 0 and the
  // whole text is returned.
  return table.substr(table.find('\n') + 1);
}

std::string Unzipped(const fs::path& archive, const std::string& entry) {
  // The entry goes out through the raw buffer, since print would try to encode it as text. Judge
  // still strips carriage returns, so a binary entry must be compared with bytes stripped the same
  // way.
  return Judge("/usr/bin/python3", {"-c",
                                    "import sys, zipfile; sys.stdout.buffer.write("
                                    "zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))",
                                    archive, entry});
}

struct Export : testing::Test {
  explicit Export(Edition edition = {}) : test(edition) { Open(ShortTrack()); }

  void Open(const TrackBuilder& track) {
    workspace.trip.track =
        LoadTrack(workspace, test.folder.Write(kName + std::string(".pvx"), track.bytes()));
  }

  // The stem is fixed, so two formats with one extension write the same file, as the two shapefile
  // kinds do with trip.shp.
  fs::path Exported(ExportFormat format) {
    const fs::path file = out / ("trip" + std::string(FormatExtension(format)));
    ExportTrack(workspace, format, file);
    return file;
  }

  // The description mixes markup that should survive, an existing entity that must not be escaped
  // twice, and a script that must vanish.
  void AddPhoto(const fs::path& name, std::optional<GeoPoint> position) {
    workspace.trip.photos.push_back({.file = test.folder.Write(name, MakeJpeg()),
                                     .photo_name = kName,
                                     .description = "<b>茶 &amp; cake</b><script>x()</script>",
                                     .position = position});
  }

  // Declared before the reference below, which binds to its member during construction.
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  TempFolder out;
};

TEST_F(Export, GdalReadsTheGpx) {
  const fs::path gpx = Exported(kGpx);
  // WKT puts longitude first. GPX segments are counted from 0 here, while the KML names and the
  // shapefile's SEGMENT start at 1.
  EXPECT_EQ(Features(gpx, "track_seg_id,ele,time", "track_points"),
            "\"POINT (121.5 25.0)\",\"0\",100,2024/05/01 08:00:00+00\n"
            "\"POINT (121.5 25.001)\",\"0\",100,2024/05/01 08:00:10+00\n"
            "\"POINT (121.5 25.002)\",\"0\",100,2024/05/01 08:00:20+00\n"
            "\"POINT (-70.25 -33.5)\",\"1\",100,2024/05/03 09:00:00+00\n");
  EXPECT_THAT(Features(gpx, "name", "tracks"), EndsWith("\"<台北> & \"\"co\"\"\"\n"));
}

TEST_F(Export, GdalReadsTheKmlAndTheKmz) {
  for (const ExportFormat format : {kKml, kKmz}) {
    EXPECT_EQ(Features(Exported(format), "Name,begin,end"),
              "\"LINESTRING Z (121.5 25.0 100,121.5 25.001 100,121.5 25.002 100)\","
              "\"<台北> & \"\"co\"\" (1)\",2024/05/01 08:00:00+00,2024/05/01 08:00:20+00\n"
              "\"LINESTRING Z (-70.25 -33.5 100)\","
              "\"<台北> & \"\"co\"\" (2)\",2024/05/03 09:00:00+00,2024/05/03 09:00:00+00\n");
  }
}

TEST_F(Export, GdalReadsTheShapefiles) {
  // Four points give five elements, because the text ends in a newline and Split returns the empty
  // rest after it.
  EXPECT_THAT(Split(Features(Exported(kShapePoints), "SEGMENT,TIME_UTC,SPEED_KMH"), '\n'),
              ElementsAre("\"POINT Z (121.5 25.0 100)\",\"1\",2024-05-01T08:00:00Z,18.5",
                          testing::_, testing::_,
                          "\"POINT Z (-70.25 -33.5 100)\",\"2\",2024-05-03T09:00:00Z,18.5", ""));
  // A shapefile line needs at least two vertices, so the segment of one point is written with that
  // point twice.
  EXPECT_EQ(Features(Exported(kShapeLines), "START_UTC,END_UTC"),
            "\"LINESTRING Z (121.5 25.0 100,121.5 25.001 100,121.5 25.002 100)\","
            "2024-05-01T08:00:00Z,2024-05-01T08:00:20Z\n"
            "\"LINESTRING Z (-70.25 -33.5 100,-70.25 -33.5 100)\","
            "2024-05-03T09:00:00Z,2024-05-03T09:00:00Z\n");
  EXPECT_THAT(Judge("ogrinfo", {"-so", "-al", out / "trip.shp"}), HasSubstr("WGS 84"));
  // Both exports went to trip.shp, and the second replaced the files of the first instead of
  // adding to them.
  EXPECT_THAT(FolderContents(out.path()), SizeIs(4));
}

TEST_F(Export, GpsdReadsBothSentenceSetsEvenOfATrackWithoutALoggerFile) {
  for (const bool has_file : {true, false}) {
    // The reset is not undone, so the pass with the decoded file has to come first. The second
    // pass can draw on the track's points alone.
    if (!has_file) workspace.trip.track->decoded.reset();
    for (const ExportFormat format : {kGps, kNmea}) {
      const std::string sentences = ReadFile(Exported(format));
      EXPECT_EQ(sentences.find("$GPGSV") != std::string::npos, format == kNmea);
      // The pattern stays within one line, so time, latitude and longitude must belong to the same
      // report. Trailing zeros may vary.
      EXPECT_THAT(Judge("gpsdecode", {}, sentences),
                  testing::ContainsRegex(
                      "2024-05-03T09:00:00.000Z[^\n]*\"lat\":-33.50*,\"lon\":-70.250*,"));
    }
  }
}

TEST_F(Export, HoldsEveryPointOfATrackThatIsShownThinned) {
  Open(TrackBuilder().Start().Walk(9999, 10, {0.0001, 0}));
  // Unless loading thinned the points, the count below would prove nothing. Start and 9999 steps
  // make 10000 points, and the export adds one header line.
  ASSERT_LT(workspace.trip.track->points.size(), 5000);
  EXPECT_THAT(SplitLines(ReadFile(Exported(kWaypointPlus))), SizeIs(1 + 10000));
}

TEST_F(Export, TheReportHasTotalsSegmentsAndStops) {
  // Rows 1 to 10 take 90 seconds, then eight slow steps of 60 seconds reach 08:09:30 at row 18.
  // The stop lasts until the next step at 08:09:40, hence 8 min, 10 seconds from row 10. Nine more
  // steps end the segment at row 27, so the next starts at 28 and ends at 37.
  Open(TrackBuilder()
           .Start()
           .Walk(9)
           .Walk(8, 60, {0.00001, 0})
           .Walk(9)
           .Start({2024, 5, 1, 14, 0, 0})
           .Walk(9));
  // Prints one line per row: the sheet's attribute values, then its cells. The {*} matches any XML
  // namespace, and [1:] skips the heading row.
  const std::string script = R"(
import sys, xml.etree.ElementTree as tree
for sheet in tree.parse(sys.argv[1]).findall("{*}Worksheet"):
    for row in sheet.findall(".//{*}Row")[1:]:
        print(*sheet.attrib.values(), *(cell.text for cell in row.findall(".//{*}Data")), sep="|")
)";
  EXPECT_EQ(Judge("/usr/bin/python3", {"-c", script, Exported(kTripReport)}),
            "Totals|37|2024-05-01T08:00:00|2024-05-01T14:01:30|5|6 hour,  1 min,  30 seconds\n"
            "Segments|1|2024-05-01T08:00:00|2024-05-01T08:11:00|2|11 min,\n"
            "Segments|28|2024-05-01T14:00:00|2024-05-01T14:01:30|1|1 min,  30 seconds\n"
            "Stops|10|2024-05-01T08:01:30|2024-05-01T08:09:40|25.009|121.5|8 min,  10 seconds\n");
}

TEST_F(Export, ToGoogleEarthPacksThePhotosAndWritesTheirAlbum) {
  // The first and last photo share a file name in different folders, and the one between has no
  // position. Packed pictures are numbered over placed photos, so row 2 becomes files/2.jpg.
  AddPhoto("photos/a #1.jpg", GeoPoint{-33.5, 121.25});
  AddPhoto("photos/nowhere.jpg", std::nullopt);
  AddPhoto("other/a #1.jpg", GeoPoint{1, 2});
  const fs::path kmz = out / "trip.kmz";
  test.prompts.chosen_files = {{kmz}};
  ToGoogleEarth(workspace);

  EXPECT_THAT(test.prompts.messages, IsEmpty());
  EXPECT_THAT(test.launcher.opened, ElementsAre(kmz));
  EXPECT_EQ(test.prompts.file_choices.at(0).start,
            test.folder / "photos" / (kName + std::string(".kmz")));
  EXPECT_THAT(Features(kmz, "Name,description"),
              AllOf(HasSubstr("\"POINT Z (121.25 -33.5 0)\",\"<台北> & \"\"co\"\"\",\"<img "
                              "src=\"\"files/1.jpg\"\">"),
                    HasSubstr("<b>茶 &amp; cake</b>"), HasSubstr("POINT Z (2 1 0)"),
                    Not(HasSubstr("<script"))));
  // The archive holds the reduced copy, not the full picture. The replacement mirrors what Judge
  // does to the entry's bytes.
  EXPECT_EQ(Unzipped(kmz, "files/2.jpg"),
            ReplaceAll(ReadFile(workspace.trip.photos[2].copies->reduced), "\r", ""));
  EXPECT_THAT(Unzipped(kmz, "index.htm"), HasSubstr("tag/photoList.htm"));
  EXPECT_THAT(Unzipped(kmz, "tag/photoAlbum.htm"),
              HasSubstr("\"2.htm\"><img src=\"../files/2.jpg\""));
  // Packed pages must link relatively, as a path into the local folder would lead nowhere on
  // another machine.
  EXPECT_THAT(Unzipped(kmz, "tag/2.htm"),
              AllOf(HasSubstr("src=\"../files/2.jpg\""), Not(HasSubstr(test.folder.path()))));

  // Unlike the archive, the album on disk includes the unplaced photo. Its links encode the space
  // and the #, since a bare # would begin a fragment.
  const auto album = FolderContents(test.folder / "photos");
  EXPECT_THAT(album, AllOf(Contains(Key("index.htm")), Contains(Key("tag/nowhere.htm"))));
  EXPECT_THAT(album.at("tag/photoList.htm"), AllOf(HasSubstr("\"a%20%231.htm\">&lt;台北&gt;"),
                                                   HasSubstr("\"../../other/tag/a%20%231.htm\"")));
}

TEST_F(Export, PhotosInAReadOnlyFolderGoIntoTheKmzWithoutTheirAlbum) {
  AddPhoto("photos/a.jpg", GeoPoint{1, 2});
  // Only the photos' folder refuses writes. The archive is still completed in the other folder,
  // and the album's failure becomes a message.
  const FileFaults faults(test.folder / "photos", FileFaults::ReadOnly());
  EXPECT_THAT(Unzipped(Exported(kKmz), "doc.kml"), HasSubstr("files/S-1.jpg"));
  EXPECT_THAT(test.prompts.messages, ElementsAre(HasSubstr("photos/tag")));
}

TEST_F(Export, ConvertToFileStoresTheOptionsAndWritesOnlyWhatIsConfirmed) {
  // Saving the options changes the ini file, so it is left out of the comparison; anything else
  // left in the program folder would show.
  const auto program = [&] {
    auto files = FolderContents(workspace.folders.program);
    files.erase("velarion-ap.ini");
    return files;
  };
  const auto before = program();
  workspace.options.interval_seconds = 77;
  // No file is queued, which stands for a cancelled prompt: the interval is stored all the same,
  // but nothing is generated or reported.
  ConvertToFile(workspace, kIgc);
  EXPECT_EQ(workspace.settings.ReadInteger("Generate", "IntervalSec", 0), 77);
  EXPECT_EQ(workspace.status.Text(workspace.language), "");

  test.view.status_bar = "File error";  // of a file refused earlier
  test.prompts.chosen_files = {{out / "flight.igc"}};
  ConvertToFile(workspace, kIgc);
  EXPECT_EQ(test.prompts.file_choices.back().filter, "CIMA files(*.igc)|*.igc");
  EXPECT_THAT(FolderContents(out.path()), ElementsAre(Key("flight.igc")));
  EXPECT_EQ(workspace.status.Text(workspace.language), "Generate done !");
  EXPECT_EQ(test.view.status_bar, "");
  EXPECT_EQ(program(), before);
}

TEST_F(Export, AFailureLeavesTheTargetAsItWas) {
  // The bound takes kTripReport as the last enumerator; a format declared after it would not be
  // covered.
  for (int index = 0; index <= static_cast<int>(kTripReport); ++index) {
    const auto format = static_cast<ExportFormat>(index);
    out.Write("trip" + std::string(FormatExtension(format)), "old");
    const auto before = FolderContents(out.path());
    for (const FileFaults::Rule& rule : {FileFaults::FullDisk(), FileFaults::ReadOnly()}) {
      // The fault ends with each inner pass, so the folder can be read normally afterwards.
      // Comparing the whole folder also catches leftover temporary files.
      const FileFaults faults(out.path(), rule);
      EXPECT_THROW(Exported(format), FileError) << index;
    }
    EXPECT_EQ(FolderContents(out.path()), before);
  }
  // Exporting onto the track's own source file is refused, as it would destroy the recording.
  EXPECT_THROW(ExportTrack(workspace, kNmea, workspace.trip.track->file), FileError);
  EXPECT_EQ(workspace.status.kind, StatusKind::kNone);
}

struct NmeaEditionExport : Export {
  NmeaEditionExport() : Export({.nmea_input_mode = true}) {}
};

TEST_F(NmeaEditionExport, TakesTheChosenFileAsNmeaText) {
  // The second line is no sentence at all, so an identical output shows that the NMEA export
  // copies the text as it stands.
  const std::string text = "$GPRMC,080000,A,3330.0,S,07015.0,W,1,0,010524,,*00\r\nanything\r\n";
  const fs::path source = test.folder.Write("walk.txt", text);
  // Each conversion takes two answers, first the source and then the target.
  test.prompts.chosen_files = {{source}, {out / "a.txt"}, {source}, {out / "a.gpx"}};
  ConvertToFile(workspace, kNmea);
  ConvertToFile(workspace, kGpx);
  EXPECT_EQ(ReadFile(out / "a.txt"), text);
  EXPECT_EQ(ReadFile(source), text);
  // 3330.0,S is 33 degrees and 30 minutes, so -33.5; 07015.0,W is likewise -70.25.
  EXPECT_THAT(ReadFile(out / "a.gpx"), HasSubstr("lat=\"-33.500000\" lon=\"-70.250000\""));
}

}  // namespace
}  // namespace velarion
