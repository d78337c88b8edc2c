/*
 * Checks the figures and lists derived from a track, mostly at the values where a result changes.
 * Tracks are written as steps in metres and seconds, from which Track builds rows and lets
 * CompleteTrackGrid fill in the rest. A step leads to the row after it, so step n ends on row n
 * when no step is repeated.
 */
#include "track/data_views.h"

#include <gmock/gmock.h>

#include "track/geodesy.h"
#include "track/statistics.h"
#include "track/stops.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct Step {
  double metres;
  int seconds = 10;
  bool break_point = false;
  int times = 1;
};

// A first point, and then one for each step to the north.
TrackGrid Track(std::initializer_list<Step> steps) {
  TrackGrid points = {{.utc = *MakeDateTime({2024, 5, 1, 8, 0, 0}), .position = {25, 121}}};
  for (const Step& step : steps) {
    for (int i = 0; i < step.times; ++i) {
      TrackPoint point = points.back();
      point.utc += std::chrono::seconds(step.seconds);
      point.position.latitude += step.metres / kMetresPerDegree;
      // Assigned for each step, since the copied point would otherwise pass its mark on.
      point.break_point = step.break_point;
      points.push_back(point);
    }
  }
  CompleteTrackGrid(points);
  return points;
}

auto Covers(size_t first, size_t last) { return Field(&Stop::rows, RowRange{first, last}); }

TEST(Statistics, DistanceGrowsOnlyBeyondAHundredMetres) {
  const TrackGrid points = Track({{60}, {39.9}, {10.5}, {-50}, {150.5}});
  std::vector<int> distances;
  for (const TrackPoint& point : points) distances.push_back(point.distance);
  // Measured straight from the last row that counted: 99.9 m is too little and 110.4 m gives 110.
  // The last row lies 100.5 m from there, as the step back is not added, which makes 210.
  EXPECT_THAT(distances, ElementsAre(0, 0, 0, 110, 110, 210));
}

TEST(Statistics, TheAverageLeavesOutPointsThatStand) {
  const TrackStatistics statistics =
      MeasureTrack({{.altitude = 12.25, .speed = 10}, {.speed = 0}, {.altitude = 3, .speed = 21}});
  EXPECT_FLOAT_EQ(statistics.max_speed, 38.9F);
  EXPECT_FLOAT_EQ(statistics.max_height, 12.2F);
  // Of the tie between 12.2 and 12.3 the lower is expected.
  EXPECT_EQ(statistics.average_speed, 15.5);
  EXPECT_EQ(MeasureTrack(Track({})).average_speed, 0);
}

TEST(DataViews, ASegmentSumsItsOwnStepsOnly) {
  // The first segment has 101 steps of 9.9 m, or 999.9 m. The 5000 m step leads into the second
  // segment and belongs to neither, but the track total includes it: 7159.9 m make 7.2 km.
  const TrackGrid points = Track({{9.9, 10, false, 101}, {5000, 60, true}, {260}, {900, 5, true}});
  const std::vector<Totals> totals = SegmentTotals(points);
  ASSERT_EQ(totals.size(), 2U);  // the start on the last row is none
  EXPECT_EQ(totals[0].rows, (RowRange{0, 101}));
  EXPECT_EQ(totals[0].kilometres, 1.0);
  EXPECT_EQ(totals[0].time, 1010s);
  EXPECT_EQ(totals[1].rows, (RowRange{102, 103}));
  EXPECT_EQ(totals[1].kilometres, 0.3);
  EXPECT_EQ(TrackTotals(points).kilometres, 7.2);

  // A lone point is still drawn, though it has no totals.
  EXPECT_THAT(DrawnSegments(Track({})), ElementsAre(RowRange{0, 0}));
  EXPECT_THAT(SegmentTotals(Track({})), IsEmpty());
}

TEST(DataViews, ThePointListCarriesItsRemainderOver) {
  // 600 seconds are not enough, so row 1 is left out and row 2 comes at 900. The 300 left over
  // reach 600 on row 3 and 601 on row 4, which is listed.
  EXPECT_THAT(PointListRows(Track({{1, 600}, {1, 300}, {1, 300}, {1, 1}})), ElementsAre(2, 4));
  EXPECT_EQ(PointListTimeText(3725s), "0  day,   1  hour,   2  min,   5  seconds");
}

TEST(DataViews, ADurationHasOnlyThePartsThatAreNotZero) {
  EXPECT_EQ(DurationText(3725s), " 1 hour,  2 min,  5 seconds");
  // The comma and space stay even when no part follows.
  EXPECT_EQ(DurationText(24h), " 1 day, ");
  EXPECT_EQ(DurationText(0s), "");
}

TEST(DataViews, ZonesAreNamedOnlyWhenTheTrackChangesZone) {
  TrackGrid points = Track({{0, 3600}, {0, 86400}, {0, 10}});
  for (TrackPoint& point : points) point.position.longitude = -75;
  EXPECT_EQ(ZoneTimeTexts(points, {}).front(), "2024/05/01 03:00:00");

  // Row 1 is already at 150 degrees but still shows the old zone; the new one appears, with its
  // name, on row 2, a day later.
  for (size_t row = 1; row < points.size(); ++row) points[row].position.longitude = 150;
  EXPECT_THAT(ZoneTimeTexts(points, {}),
              ElementsAre("2024/05/01 03:00:00 (-5)", "2024/05/01 04:00:00",
                          "2024/05/02 19:00:00 (+10)", "2024/05/02 19:00:10"));
}

TEST(Stops, AStopLastsLongerThanTheTimeWithinTheDistance) {
  const auto stops = [](const TrackGrid& points) {
    return FindStops(points, TrackTotals(points).rows, {});
  };
  // The 400 seconds from row 1 to row 5 make a stop, whose range also takes in row 6, the first
  // one 500 m off. With one step less, 300 seconds are not enough.
  EXPECT_THAT(stops(Track({{500}, {5, 100, false, 4}, {500, 10, false, 3}})),
              ElementsAre(Covers(1, 6)));
  EXPECT_THAT(stops(Track({{500}, {5, 100, false, 3}, {500, 10, false, 3}})), IsEmpty());
  // The start of a segment ends the stop, and its row 3 is still included.
  EXPECT_THAT(stops(Track({{5, 200, false, 2}, {1, 10, true}, {1, 10, false, 3}})),
              ElementsAre(Covers(0, 3)));

  // 1799 seconds are too short for a stay and 1800 suffice. The step into a new segment does not
  // count, nor does one that moves 9 m.
  const TrackGrid stays = Track({{0, 1799}, {0, 1800}, {0, 1800, true}, {9, 1800}});
  EXPECT_THAT(FindStays(stays, {0, 4}), ElementsAre(Covers(1, 2)));
}

TEST(Stops, TwoHoursAreOfTheMiddleKind) {
  // Both limits belong to the shorter kind: 1200 seconds are still short and 7200 still medium.
  for (const auto& [time, kind] : {std::pair{1200s, StopKind::kShort},
                                   {1201s, StopKind::kMedium},
                                   {7200s, StopKind::kMedium},
                                   {7201s, StopKind::kLong}}) {
    EXPECT_EQ(Stop{.time = time}.kind(), kind) << time.count();
  }
}

}  // namespace
}  // namespace velarion
