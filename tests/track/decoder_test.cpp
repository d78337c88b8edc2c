/*
 * Checks which records of a logger file become points, and with what time, altitude, speed and
 * distance. Each test builds the bytes with a TrackBuilder, decodes them and compares the values
 * found in the points. Unless told otherwise, Walk adds records 10 seconds and 0.001 degree of
 * latitude apart, while Next gives the following record without adding it. Start adds two records,
 * of which only the second comes out as a point, so a test that begins with it is already past the
 * window at the start of the file.
 */
#include "track/decoder.h"

#include <gmock/gmock.h>

#include "base/geo_point.h"
#include "support/track_builder.h"
#include "track/geodesy.h"

namespace velarion {
namespace {

using testing::ElementsAre;

constexpr CivilTime kStart = {2024, 5, 1, 8, 0, 0};
constexpr GeoPoint kHere = {25.0, 121.5};
constexpr GeoPoint kStill = {0, 0};

DecodedTrack Decode(const TrackBuilder& track) {
  Progress progress;
  return DecodeTrackFile(TrackFile(track.bytes()), progress);
}

template <typename Value>
std::vector<Value> Each(const TrackBuilder& track, Value AcceptedPoint::*field) {
  std::vector<Value> values;
  // Binding to a member of the temporary keeps the whole decoded track alive for the loop; a call
  // that returned a reference to the points would not.
  for (const AcceptedPoint& point : Decode(track).points) values.push_back(point.*field);
  return values;
}

// Seconds from `start`, negative for a point that starts a segment.
std::vector<long> Times(const TrackBuilder& track, CivilTime start = kStart) {
  std::vector<long> times;
  for (const AcceptedPoint& point : Decode(track).points) {
    // Zero has no sign, so a segment start at exactly `start` looks like any other point.
    times.push_back((point.utc - *MakeDateTime(start)).count() * (point.tagged ? -1 : 1));
  }
  return times;
}

Fix Tagged(Fix fix) {
  fix.tagged = true;
  return fix;
}

GeoPoint North(double metres) { return {metres / kMetresPerDegree, 0}; }

TEST(Decoder, DropsTheFirstThirtySecondsOfTheFileAndOfEachSegment) {
  TrackBuilder track;
  // The window includes its thirtieth second: 30 is dropped and 31 is the first point.
  track.AddBlank().Add({kStart, kHere}).Walk(3).Walk(1, 1).Walk(1, 9);  // to 40
  track.Add(Tagged(track.Next(60))).Walk(2).Walk(1, 11);                // 100 to 131
  // No point of this segment survives before the next one starts at 220, whose own window runs to
  // 250. The mark then passes to 260.
  track.Add(Tagged(track.Next(69)));                                    // 200
  track.Add(Tagged(track.Next(20))).Walk(5);                            // 220 to 270
  EXPECT_THAT(Times(track), ElementsAre(31, 40, -131, -260, 270));
}

TEST(Decoder, TheThirtySecondsEndAfterMidnightToo) {
  constexpr CivilTime kLate = {2024, 5, 1, 23, 59, 50};
  EXPECT_THAT(Times(TrackBuilder().Add({kLate, kHere}).Walk(5), kLate), ElementsAre(40, 50));

  TrackBuilder track = TrackBuilder().Start({2024, 5, 1, 23, 59, 40});
  track.Add(Tagged(track.Next())).Walk(5);
  EXPECT_THAT(Times(track, kLate), ElementsAre(-10, -40, 50));
}

TEST(Decoder, ABlankRecordStartsNoWindowAndEndsThatOfASegment) {
  EXPECT_THAT(Times(TrackBuilder().Add({kStart, kHere}).AddBlank().Walk(5)), ElementsAre(40, 50));

  TrackBuilder track = TrackBuilder().Start();
  // The segment starts at 10, so 30 would still be in its window without the blank. It also comes
  // out unmarked.
  track.Add(Tagged(track.Next())).Walk(1).AddBlank().Walk(2);
  EXPECT_THAT(Times(track), ElementsAre(0, 30, 40));
}

TEST(Decoder, AFileThatEndsInAWindowStillGivesAPoint) {
  EXPECT_THAT(Times(TrackBuilder().Add({kStart, kHere}).Walk(2)), ElementsAre(20));

  TrackBuilder track = TrackBuilder().Start();
  EXPECT_THAT(Times(track.Add(Tagged(track.Next()))), ElementsAre(0, -10));
  EXPECT_THAT(Times(track.Walk(1)), ElementsAre(0, 10));
}

TEST(Decoder, PassesOverRecordsThatCannotBe) {
  TrackBuilder track = TrackBuilder().Start();
  const Fix good = track.Next();
  for (const CivilTime& time :
       {CivilTime{2024, 2, 30}, CivilTime{2024, 13, 1}, CivilTime{2024, 5, 1, 24},
        CivilTime{2024, 5, 1, 8, 0, 60}, CivilTime{2006, 5, 1}, CivilTime{2026, 5, 1},
        CivilTime{2020, 5, 1}}) {
    // The tags show that a refused record leaves nothing behind: the good point comes out as 10,
    // not -10.
    track.Add(Tagged({time, kHere}));
  }
  track.Add(Tagged({good.utc, {90.5, 121.5}})).Add(Tagged({good.utc, {25, -180.5}})).Add(good);
  EXPECT_THAT(Times(track), ElementsAre(0, 10));
}

TEST(Decoder, RefusesAJumpInPositionFifteenTimes) {
  // 1999 m in 40 s is just under 50 m/s and passes. 2001 m is refused even over 900 s, and so is
  // 101 m in 2 s, which is 50.5 m/s.
  EXPECT_THAT(Times(TrackBuilder().Start().Walk(1, 40, North(1999))), ElementsAre(0, 40));
  EXPECT_THAT(Times(TrackBuilder().Start().Walk(1, 900, North(2001))), ElementsAre(0));
  EXPECT_THAT(Times(TrackBuilder().Start().Walk(1, 2, North(101))), ElementsAre(0));
  EXPECT_THAT(Times(TrackBuilder().Start().Walk(1, 1, {1, 0}).Walk(16, 1, kStill)),
              ElementsAre(0, 16, 17));
}

TEST(Decoder, HoldsBackJumpsInAltitudeAndSpeedFiveTimes) {
  const auto jumping_to = [](int altitude, double speed) {
    return TrackBuilder().Start().Add({{2024, 5, 1, 8, 0, 1}, kHere, altitude, speed}).Walk(5);
  };
  EXPECT_THAT(Each(jumping_to(151, 31), &AcceptedPoint::altitude),
              ElementsAre(100, 100, 100, 100, 100, 100, 151));
  EXPECT_THAT(Each(jumping_to(151, 31), &AcceptedPoint::speed_tenths),
              ElementsAre(100, 100, 100, 100, 100, 100, 310));
  // A change of exactly 50 in altitude passes where 51 was held back, and 20.9 knots pass where 21
  // did not.
  EXPECT_EQ(Each(jumping_to(50, 30.9), &AcceptedPoint::altitude)[1], 50);
  EXPECT_EQ(Each(jumping_to(50, 30.9), &AcceptedPoint::speed_tenths)[1], 309);
}

TEST(Decoder, SpreadsAnAltitudeChangeOverThePointsOfOneSecond) {
  TrackBuilder track = TrackBuilder().Start().Add({kStart, kHere, 105});
  track.Walk(3, 0, kStill).Walk(1, 1, kStill);
  // Five points share the second, 25 hundredths apart. The altitude follows them: 100 + 5 * 25 /
  // 100 = 101.25.
  EXPECT_THAT(Each(track, &AcceptedPoint::hundredths), ElementsAre(0, 25, 50, 75, 100, 0));
  EXPECT_THAT(Each(track, &AcceptedPoint::altitude),
              ElementsAre(100, 101.25, 102.5, 103.75, 105, 105));
}

TEST(Decoder, SumsShortStepsWholeAndLeavesOutTheGapsBetweenSegments) {
  TrackBuilder track = TrackBuilder().Start().Walk(1000, 1, {0.00001, 0});  // 1.11 m each
  track.Start({2024, 5, 1, 12, 0, 0}, {26, 121}).Walk(1);
  // The sum is cut to whole metres only at the end: 1112.91 + 111.29 = 1224.2. Cutting every step
  // would give 1000 for the first walk alone.
  EXPECT_EQ(Decode(track).distance_total, 1112 + 112);
}

}  // namespace
}  // namespace velarion
