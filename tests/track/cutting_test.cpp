/*
 * Cuts synthetic tracks and decodes the result again, so most checks speak of the points a reader
 * would see, not of bytes. Points are numbered by their latitude, which lets an expected list show
 * at once what is gone and where a segment begins.
 */
#include "track/cutting.h"

#include <gmock/gmock.h>

#include "support/track_builder.h"
#include "track/decoder.h"

namespace velarion {
namespace {

using testing::ElementsAre;

// Point n lies 0.005 n degrees, or 556 n metres, to the north, and is 20 n seconds later.
GeoPoint Near(int point) { return {25.0001 + 0.005 * point, 121.5001}; }
// `count` includes the point from Start, which also writes a record before it, so the file holds
// `count` + 1 records.
TrackBuilder Points(int count, std::string_view head = "ParvelleV2.00000") {
  return TrackBuilder(head).Start().Walk(count - 1, 20, {0.005, 0});
}

std::optional<std::string> After(const TrackBuilder& track, const Cut& cut) {
  Progress progress;
  return CutTrack(TrackFile(track.bytes()), cut, progress);
}

// value() throws if the cut was refused, which fails the test.
std::vector<AcceptedPoint> PointsAfter(const TrackBuilder& track, const Cut& cut) {
  Progress progress;
  return DecodeTrackFile(TrackFile(After(track, cut).value()), progress).points;
}

// The numbers of the points that are left, negative for one that starts a segment.
std::vector<long> Left(const TrackBuilder& track, const Cut& cut) {
  // Zero has no sign, so point 0 reads the same whether or not it starts a segment.
  std::vector<long> numbers;
  for (const AcceptedPoint& point : PointsAfter(track, cut)) {
    numbers.push_back(std::lround((point.position.Exact().latitude - 25) / 0.005) *
                      (point.tagged ? -1 : 1));
  }
  return numbers;
}

TEST(Cutting, AShortGapLeavesEveryOtherByteAsItWas) {
  const TrackBuilder track = Points(6, "QUORVENTH V2.00 ").AddBlank();
  // Block 0 is the head, block 1 the record that the decoder drops, and blocks 2 and 3 are points
  // 0 and 1. Leaving out blocks 4 and 5 therefore removes points 2 and 3 and keeps the blank
  // record at the end.
  const std::string expected = track.bytes().substr(0, 4 * 16) + track.bytes().substr(6 * 16);
  EXPECT_EQ(After(track, {CutMode::kDeleteStretch, {Near(3), Near(2)}}), expected);
  EXPECT_EQ(After(track, {CutMode::kDeletePoints, {Near(2), Near(3)}}), expected);
  // The centre lies midway between points 2 and 3, 278 m from both; the next ones are 834 m away.
  EXPECT_EQ(After(track, {CutMode::kDeleteCircle, {{25.0125, 121.5}}, 300}), expected);
}

TEST(Cutting, NoPointIsLostBeyondThoseMarkedInAnyLayout) {
  // One head for each of the builder's three layouts.
  for (const char* head : {"Parvelle00000000", "ParvelleV1.01000", "ParvelleV3.00000"}) {
    const TrackBuilder track = Points(9, head);
    // Points 1 and 7 are now 120 seconds apart, so 7 starts a segment. In the test above the gap
    // was 60 seconds and no mark was added.
    EXPECT_THAT(Left(track, {CutMode::kDeleteStretch, {Near(2), Near(6)}}),
                ElementsAre(0, 1, -7, 8));
    EXPECT_THAT(Left(track, {CutMode::kDeleteStretch, {Near(0), Near(6)}}), ElementsAre(7, 8));
    EXPECT_THAT(Left(track, {CutMode::kKeepStretch, {Near(3), Near(5)}}), ElementsAre(3, 4, 5));
    EXPECT_THAT(Left(track, {CutMode::kKeepStretch, {Near(8), Near(8)}}), ElementsAre(8));
  }
}

TEST(Cutting, ASegmentOutlivesItsFirstPointAndLeavesNothingBehindItsLast) {
  const TrackBuilder track = Points(2).Start({2024, 5, 1, 9}, Near(2)).Walk(1, 20, {0.005, 0});
  // Point 3 takes over the mark of the deleted point 2.
  EXPECT_THAT(Left(track, {CutMode::kDeletePoints, {Near(2)}}), ElementsAre(0, 1, -3));
  EXPECT_THAT(Left(track, {CutMode::kDeletePoints, {Near(1)}}), ElementsAre(0, -2, 3));
  EXPECT_THAT(Left(track, {CutMode::kDeleteStretch, {Near(2), Near(3)}}), ElementsAre(0, 1));
}

TEST(Cutting, APointGoesWithTheRecordsThatStandOnIt) {
  // Three more records repeat the place of point 1, one second apart; none of the four may be
  // left.
  const TrackBuilder track = Points(2).Walk(3, 1, {0, 0}).Walk(1, 20, {0.005, 0});
  EXPECT_THAT(Left(track, {CutMode::kDeletePoints, {Near(1)}}), ElementsAre(0, 2));
}

TEST(Cutting, RefusesToLeaveNothing) {
  EXPECT_FALSE(After(Points(3), {CutMode::kDeleteStretch, {Near(0), Near(2)}}));
  // The other two points are 556 m from the centre, well within 5000 m.
  EXPECT_FALSE(After(Points(3), {CutMode::kDeleteCircle, {Near(1)}, 5000}));
}

TEST(Cutting, StraighteningPlacesPointsByTheirTimeEvenAcrossTheDateLine) {
  TrackBuilder track = TrackBuilder().Start({2024, 5, 1, 8}, {-10, 179.998});
  track.Add({{2024, 5, 1, 8, 0, 10}, {-10.002, 179.999}, 120, 7});
  track.Add({{2024, 5, 1, 8, 0, 30}, {-9.999, 179.999}});
  track.Add({{2024, 5, 1, 8, 0, 40}, {-10.0004, -179.998}});
  // The line runs 40 seconds and 0.004 degrees eastward. The point at 10 seconds gets a quarter of
  // the way, hence -10.0001 and 179.999; the one at 30 seconds gets three quarters, past 180 to
  // -179.999. The altitude is kept.
  const auto points =
      PointsAfter(track, {CutMode::kStraightenStretch, {{-10, 179.998}, {-10, -179.998}}});
  ASSERT_EQ(points.size(), 4U);
  EXPECT_EQ(points[1].position.Rounded(), (GeoPoint{-10.0001, 179.999}));
  EXPECT_EQ(points[1].altitude, 120);
  EXPECT_EQ(points[2].position.Rounded(), (GeoPoint{-10.0003, -179.999}));
}

}  // namespace
}  // namespace velarion
