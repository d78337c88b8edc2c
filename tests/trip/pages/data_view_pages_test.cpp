/*
 * Stages a track of twelve points with a stay and two segments, then checks the stop and speeding
 * lists and the pages that show a single row, a segment, the whole track or its stops. The row
 * pages share one file, which takes the place of the small track page in the trip's paths, so the
 * order of calls within a test matters. Rows count from 0 while page labels count from 1, and row
 * ranges include their last row.
 */
#include "trip/pages/data_view_pages.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/numbers.h"
#include "support/file_faults.h"
#include "support/staged_trip.h"
#include "trip/pages/stop_page.h"
#include "trip/pages/track_pages.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct DataViewPages : testing::Test {
  // Points 3 to 6 stand on one spot; the second segment is 8 to 11.
  DataViewPages() { StageTrack(test, PointsWithAStay(12, 3, 8), "day.pvx"); }

  // Searching resumes one character after each hit, so overlapping occurrences are counted too.
  size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  // The decimal comma shows up in page text such as 25,0019, while numbers inside scripts keep the
  // point.
  TestWorkspace test{{.layout_mode = LayoutMode::kTrackOnly}, {}, {.decimal_separator = ','}};
  Workspace& workspace = test.workspace;
  Trip& trip = workspace.trip;
};

TEST_F(DataViewPages, ListsFollowTheLoadingSpeedAndTheLimit) {
  // With these limits the stay is found from the points themselves. It covers rows 3 to 7: the
  // four rows on the spot and the first one after them.
  workspace.options.stop_distance = 1;
  workspace.options.stop_time = 3000;
  const std::vector<Stop> fine = StopsWithin(workspace, {0, 11});
  ASSERT_EQ(fine.size(), 1);
  EXPECT_EQ(fine[0].rows, (RowRange{3, 7}));
  workspace.options.loading_speed = LoadingSpeed::kStandard;
  EXPECT_EQ(StopsWithin(workspace, {0, 11}).size(), 3);  // the logger's stays of one step each
  // The range decides as well: from row 7 on, nothing stands still.
  EXPECT_THAT(StopsWithin(workspace, {7, 11}), IsEmpty());

  // 10 knots and one more each row: 37.04 km/h at row 10.
  EXPECT_THAT(SpeedingRows(trip.track->points, 37), ElementsAre(10, 11));
  // Without a limit no row counts as speeding.
  EXPECT_THAT(SpeedingRows(trip.track->points, std::nullopt), IsEmpty());
  const TrackViewLists lists = TrackViewListsOf(workspace, 37);
  EXPECT_EQ(lists.stops.size(), 3);
  EXPECT_THAT(lists.speeding_rows, ElementsAre(10, 11));
}

TEST_F(DataViewPages, SingleRowPagesShareOneFileThatStandsForTheSmallPage) {
  // The ordinary pages come first, so there is a small page for the single-row page to replace.
  WriteTrackPathPages(workspace);
  const std::filesystem::path track_page = trip.pages.track_small_page;
  ASSERT_TRUE(FileExists(track_page));

  // Row 2 is labelled Photomark 3. The old small page is deleted and its path now names the shared
  // file, while the large page stays.
  const auto page = WriteSinglePointPage(workspace, 2);
  ASSERT_EQ(page, workspace.folders.program / "day_path.html");
  EXPECT_EQ(DataViewPagePath(workspace), page);
  EXPECT_EQ(trip.pages.track_small_page, page);
  EXPECT_FALSE(FileExists(track_page));
  EXPECT_TRUE(FileExists(trip.pages.track_page));
  EXPECT_THAT(ReadFile(*page),
              AllOf(HasSubstr("    <title>day_path</title>\r\n"),
                    HasSubstr("RazaZuz Photomark 3<br>Latitude: 25,0019"),
                    HasSubstr("  <body onload=\"initialize()\">\r\n    <div id=\"mymap\" "
                              "style=\"width: 825px; height: 475px\"></div>"),
                    Not(HasSubstr("runmarker = new"))));

  const std::vector<Stop> stops = StopsWithin(workspace, {0, 11});
  ASSERT_FALSE(stops.empty());
  // A stop is shown by its first row, 3, hence Photomark 4. The earlier mark is gone because the
  // file was rewritten, not extended.
  EXPECT_EQ(WriteStopListPage(workspace, stops[0]), page);
  EXPECT_THAT(ReadFile(*page), AllOf(HasSubstr("RazaZuz Photomark 4<br>"),
                                     Not(HasSubstr("Photomark 3<br>Latitude"))));
  EXPECT_EQ(WriteSpeedingPage(workspace, 11), page);
  EXPECT_THAT(ReadFile(*page), HasSubstr("<small>RazaZuz Photomark 12<br>"));
  EXPECT_THAT(ListFiles(workspace.folders.program), Contains(*page));
  EXPECT_THAT(test.view.maps, IsEmpty());

  // The last row is 11, so 12 yields no page. The same holds for any row once there is no track.
  EXPECT_FALSE(WriteSinglePointPage(workspace, 12));
  trip.track.reset();
  EXPECT_FALSE(WriteSinglePointPage(workspace, 0));
}

TEST_F(DataViewPages, SingleRowPagesGiveTheTimesOfTheirLists) {
  // One time per row, all alike and unlike the track's own, so the page can only have it from this
  // list.
  trip.views.times.assign(12, "2024/05/01 23:59:59");
  EXPECT_THAT(ReadFile(*WriteSinglePointPage(workspace, 2)),
              HasSubstr("Time : 2024/05/01 23:59:59<br>"));
  // With 11 times for 12 rows the list no longer fits the track, so it is ignored as a whole, even
  // for row 2, which still has an entry.
  trip.views.times.resize(11);  // lists of a track that was since changed
  EXPECT_THAT(ReadFile(*WriteSinglePointPage(workspace, 2)), Not(HasSubstr("23:59:59")));
}

TEST_F(DataViewPages, PageThatCannotBeWrittenChangesNothing) {
  WriteTrackPathPages(workspace);
  const PagePaths before = trip.pages;
  {
    // The fault lasts until the closing brace, after which the files can be checked normally. The
    // old small page has to outlive the attempt, so it may be removed only once the new one is
    // written.
    const FileFaults faults(workspace.folders.program, FileFaults::FullDisk());
    EXPECT_THROW(WriteSinglePointPage(workspace, 1), FileError);
  }
  EXPECT_EQ(trip.pages.track_small_page, before.track_small_page);
  EXPECT_TRUE(FileExists(before.track_small_page));
}

TEST_F(DataViewPages, SegmentPageShowsTheSegmentAlone) {
  workspace.options.stop_distance = 1;
  workspace.options.stop_time = 3000;
  const std::vector<Totals> segments = SegmentTotals(trip.track->points);
  ASSERT_EQ(segments.size(), 2);
  // The first segment ends at row 7. As labels are one higher, row 2 appears as Photo3 and row 8
  // as Photo9, while row 9 would be Photo10 and is absent.
  const size_t speeding[] = {2, 8, 9};
  trip.track->points[1].altitude = 123.46;  // not rounded here, unlike on the track's pages

  const std::optional<SegmentPage> page =
      WriteSegmentPage(workspace, {.segment = segments[0], .speeding_rows = speeding});
  ASSERT_TRUE(page);
  const auto folder = workspace.folders.track_pages();
  EXPECT_EQ(page->small_page, folder / "day_path_small.html");
  EXPECT_EQ(trip.pages.track_small_page, page->small_page);
  EXPECT_EQ(trip.pages.track_page, folder / "day_path.html");
  // The stops are computed while writing the page, from the same options as the lists, and handed
  // back to the caller.
  ASSERT_EQ(page->stops.size(), 1);
  EXPECT_EQ(page->stops[0].rows, (RowRange{3, 7}));

  const std::string small = ReadFile(page->small_page);
  const std::string full = ReadFile(trip.pages.track_page);
  // The stop begins at row 3, which gives both the blue marker Photo4 and the condition x>=3. The
  // segment's last row, 7, is the script's max.
  EXPECT_THAT(small,
              AllOf(HasSubstr("    <title>day_path_small</title>\r\n"),
                    HasSubstr("TrackMarker(Photo4, bluemarkerOptions, description)"),
                    HasSubstr("TrackMarker(Photo3, orangeIcon"),
                    HasSubstr("TrackMarker(Photo9, orangeIcon"), Not(HasSubstr("Photo10= new")),
                    HasSubstr("if( (x>=3)&&(k==0) ){"), HasSubstr("var max = 7;"),
                    HasSubstr(", 123.46, 0]"), HasSubstr("        var Stop;\r\n"),
                    HasSubstr("strokeWeight: 8"), Not(HasSubstr("function showpic"))));
  EXPECT_EQ(Count(small, "= createMarker(PhotoLatLng,"), 2);
  // The distance is formatted with the workspace's own decimal sign. The space at the end keeps a
  // longer number with the same beginning from matching.
  const std::string td =
      "id=\"td\" value=" + workspace.formats.Number(GeneralNumber(segments[0].kilometres)) + " ";
  EXPECT_THAT(small, HasSubstr(td));
  EXPECT_THAT(full, HasSubstr("           <div id=\"mymap\"></div></TD>"));

  // Row 12 lies past the end of the track, so the segment is refused and no page is written.
  EXPECT_FALSE(WriteSegmentPage(workspace, {.segment = {.rows = {5, 12}}}));
}

TEST_F(DataViewPages, TrackPagesOfEachLayout) {
  // Here the caller passes the stops and speeding rows, while the segment page finds its stops
  // itself. Row 11 becomes Photo12.
  WriteTrackPathPages(workspace, {.stops = StopsWithin(workspace, {0, 11}), .speeding_rows = {11}});
  const std::string small = ReadFile(trip.pages.track_small_page);
  EXPECT_THAT(small, AllOf(HasSubstr("var orangeIcon = new GIcon("),
                           HasSubstr("if( (x>=3)&&(k==0) ){"), HasSubstr("Photo12= new GLatLng"),
                           HasSubstr("showpos(x);\r\n"), HasSubstr("id=\"alt\" value=0"),
                           Not(HasSubstr("GUnload")), HasSubstr("resizeMap();")));

  // The layout belongs to the edition given at construction, so a second workspace is needed. In
  // this layout one file serves as both the small and the large page.
  TestWorkspace map_only({.layout_mode = LayoutMode::kMapOnly});
  StageTrack(map_only, StagedPoints(3), "m.pvx");
  WriteTrackPathPages(map_only.workspace);
  const PagePaths& pages = map_only.workspace.trip.pages;
  EXPECT_EQ(pages.track_small_page, pages.track_page);
  EXPECT_THAT(ListFiles(map_only.workspace.folders.track_pages()), ElementsAre(pages.track_page));
  EXPECT_THAT(
      ReadFile(pages.track_page),
      AllOf(HasSubstr("var Path2= new GMarker (new GPoint ("),
            HasSubstr("<div id=\"mymap\" style=\"width: 825px; height: 475px\"></div></TD>"),
            Not(HasSubstr("TrackMarker"))));
}

TEST_F(DataViewPages, StopPageLiesBesideTheTrack) {
  // This page goes into the folder of the track file, not among the program's track pages.
  const std::filesystem::path page = test.folder.path() / "day_tacker.html";
  EXPECT_EQ(StopPagePath(*trip.track), page);
  ShowStopPage(workspace);
  EXPECT_THAT(test.view.maps, ElementsAre(page));
  EXPECT_EQ(test.view.waits, 1);
  // The track has one stay, so a single marker is expected.
  EXPECT_EQ(Count(ReadFile(page), "map.addOverlay(createMarker(point, \"From "), 1);

  // An empty track shows no page: the count of waits below stays at 1.
  trip.track->points.clear();
  ShowStopPage(workspace);
  EXPECT_EQ(test.view.waits, 1);
}

}  // namespace
}  // namespace velarion
