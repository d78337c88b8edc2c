/*
 * Opens a track with one stop in the track-only layout and follows what can be listed, shown and
 * saved from it. Opening fills trip.views; the show commands then narrow these lists or bring
 * another page to the front, and the tests compare the lists with what the view recorded as shown.
 * The show commands take an index from 0, and one beyond the list leaves things as they were.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/pages/data_view_pages.h"
#include "trip/pages/track_only_pages.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct TrackOnlyPages : testing::Test {
  // Each test calls this itself, so that one can first check what happens without a track.
  // ASSERT_TRUE needs a function that returns void.
  void Open() { ASSERT_TRUE(OpenTrackFile(workspace, {file})); }

  TestWorkspace test{{.layout_mode = LayoutMode::kTrackOnly}};
  Workspace& workspace = test.workspace;
  Trip& trip = workspace.trip;
  std::filesystem::path file = test.folder.Write("trip.pvx", TripWithAStop());
};

TEST_F(TrackOnlyPages, OpeningListsTheStopsTheSegmentsAndTheSpeedingPoints) {
  Open();
  const TrackGrid& points = trip.track->points;
  const TrackViews& views = trip.views;
  // The last row is included, so a track of n points is listed as rows 0 to n - 1.
  EXPECT_EQ(views.listed, (RowRange{0, points.size() - 1}));
  EXPECT_THAT(views.times, SizeIs(points.size()));
  ASSERT_THAT(views.segments, SizeIs(2));
  EXPECT_EQ(views.segments[1].rows.last, points.size() - 1);
  ASSERT_THAT(views.stops, SizeIs(1));
  const Stop& stop = views.stops.front();
  // The row before the stop's last one still has the position of its first.
  EXPECT_EQ(points[stop.rows.first].position, points[stop.rows.last - 1].position);
  EXPECT_GE(stop.time, 590s);
  EXPECT_EQ(stop.kind(), StopKind::kShort);
  EXPECT_THAT(views.speeding, IsEmpty());  // the limit is off
  EXPECT_TRUE(workspace.mode_locked);

  workspace.options.speed_limit = 50;
  SetSpeedLimit(workspace, true);
  EXPECT_THAT(trip.views.speeding, IsEmpty());  // until the track is opened again
  ASSERT_TRUE(ReopenTrack(workspace));
  ASSERT_THAT(trip.views.speeding, Not(IsEmpty()));
  for (size_t row = 0; row < points.size(); ++row) {
    const bool listed = std::ranges::count(trip.views.speeding, row) > 0;
    // Speeds are held in knots and the limit in km/h, and only a speed above the limit counts: 28
    // knots, about 52 km/h, is listed, while 26 knots, about 48 km/h, is not. Going through all
    // rows finds surplus entries as well as absent ones.
    EXPECT_EQ(listed, points[row].speed * kKilometresPerKnot > 50) << row;
  }
}

TEST_F(TrackOnlyPages, ASegmentListsItsOwnPointsAndStops) {
  Open();
  const std::filesystem::path track_page = trip.pages.track_small_page;
  ShowSegmentPage(workspace, 5);  // there is no such segment
  EXPECT_EQ(trip.views.listed.first, 0U);

  // A copy, so that it stays valid if showing a segment rebuilds the views.
  const Totals second = trip.views.segments[1];
  ShowSegmentPage(workspace, 1);
  EXPECT_EQ(trip.views.listed, second.rows);
  // The track's one stop lies in the first segment, so it leaves the list here and returns with
  // segment 0.
  EXPECT_THAT(trip.views.stops, IsEmpty());
  EXPECT_EQ(test.view.maps.back(), track_page);  // written anew
  EXPECT_EQ(test.view.page, MainPage::kMap);
  EXPECT_EQ(trip.period->start,
            trip.track->points[second.rows.first].utc + 8h);  // in the zone of its longitude

  ShowSegmentPage(workspace, 0);
  EXPECT_THAT(trip.views.stops, SizeIs(1));
}

TEST_F(TrackOnlyPages, ARowPageCoversTheTrackPageUntilThePathIsAskedFor) {
  Open();
  ShowPointPage(workspace, trip.track->points.size());  // past the list
  ShowStopListPage(workspace, 1);
  // Both indexes were one past the end, as the only stop has index 0, so the track page stays in
  // front.
  EXPECT_THAT(test.view.row_maps, IsEmpty());
  EXPECT_FALSE(trip.row_map_in_front);

  // Opening may have waited already, so only the difference is compared.
  const int waits = test.view.waits;
  ShowPointPage(workspace, 3);
  ShowStopListPage(workspace, 0);
  const std::filesystem::path page = DataViewPagePath(workspace);
  EXPECT_EQ(page.parent_path(), workspace.folders.program);
  // Points and stops share one file: the second request overwrites the first, and the same path is
  // shown twice.
  EXPECT_THAT(test.view.row_maps, ElementsAre(page, page));
  EXPECT_EQ(test.view.waits, waits + 2);
  EXPECT_TRUE(trip.row_map_in_front);
  EXPECT_TRUE(std::filesystem::exists(page));

  ShowPathPages(workspace);
  EXPECT_FALSE(trip.row_map_in_front);
  // No row is given here; the row page made earlier comes back to the front.
  ShowRowPage(workspace);
  EXPECT_TRUE(trip.row_map_in_front);
}

TEST_F(TrackOnlyPages, ThePointCsvIsSavedWhereTheUserConfirms) {
  SavePointCsv(workspace);  // no track
  EXPECT_THAT(test.prompts.file_choices, IsEmpty());

  Open();
  SavePointCsv(workspace);  // cancelled
  // With no file queued the dialog counts as cancelled, but it was still opened, and it suggested
  // the track's name with .csv.
  ASSERT_THAT(test.prompts.file_choices, SizeIs(1));
  EXPECT_EQ(test.prompts.file_choices[0].start.filename(),
            trip.track->file.stem().native() + ".csv");

  const std::filesystem::path target = test.folder / "points.csv";
  test.prompts.chosen_files = {{target}};
  SavePointCsv(workspace);
  EXPECT_EQ(ReadFile(target), ReadFile(workspace.folders.program / "parvelle.csv"));
  EXPECT_TRUE(ReadFile(target).starts_with("Lat,Lon,Date,Time,Alt,Sspeed,Att1\r\n"));
}

}  // namespace
}  // namespace velarion
