#include "photos/matching.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/geo_point.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

constexpr DateTime kStart{std::chrono::sys_days{std::chrono::June / 1 / 2015}};

TrackGrid TrackAt(const std::vector<int>& seconds) {
  TrackGrid track;
  for (const int s : seconds) {
    track.push_back({.utc = kStart + std::chrono::seconds(s),
                     .position = {-33.0 - s / 1000.0, -70.0 - s / 1000.0}});
  }
  return track;
}

struct Case {
  std::vector<int> track;
  int photo;
  std::optional<size_t> row;
  int gap = 0;
  std::chrono::seconds window = 600s;
};

TEST(Matching, FindsTheNearestPointByTheRulesOfTheSearch) {
  const std::vector<int> minutes = {0, 60, 120, 180, 240, 300, 360, 420, 480};
  const std::vector<Case> cases = {
      {minutes, 150, 3, 30},                     // halfway between 120 and 180: the later
      {minutes, 90, 2, 30},                      // halfway, found in the final choice
      {{0, 2000}, 1400, 1, 600, 601s},           // exactly the window less one
      {{0, 2000}, 1400, std::nullopt, 0, 600s},  // exactly the window
      {{0, 2000}, 599, 0, 599},
      {{1000}, 400, std::nullopt},  // before the only point by the window
      {{1000}, 401, 0, 599},
      {{1000, 1001}, 1001, 1, 0, 0s},      // within a second, whatever the window
      {{0, 700, 700, 700, 700}, 0, 0, 0},  // a 5 Hz log: equal times, photo earlier
      {{0, 700, 700, 700, 700, 700, 700, 700}, 10, 0, 10},
      {{0, 0, 0, 0, 0, 700}, 690, 5, 10},
      {{0, 100, 100, 100, 100, 100, 100, 2000}, 1200, std::nullopt},
      {{0, 100, 100, 100, 100, 100, 100, 2000}, 1900, 7, 100},
  };
  for (const Case& c : cases) {
    const std::optional<PointMatch> found =
        FindTrackPoint(TrackAt(c.track), kStart + std::chrono::seconds(c.photo), c.window);
    const std::optional<PointMatch> expected =
        c.row ? std::optional(PointMatch{*c.row, std::chrono::seconds(c.gap)}) : std::nullopt;
    EXPECT_EQ(found, expected) << "photo at " << c.photo << " on a track of " << c.track.size();
  }
}

TEST(Matching, TakesOffTheCameraOffsetAndKeepsAHandSetPosition) {
  const TrackGrid track = TrackAt({0, 600, 1200});
  PhotoGrid photos(3);
  const CameraTimeOffset ahead{.hour = 8};
  photos[0].camera_time = kStart + 8h + 590s;  // a camera eight hours ahead
  photos[1].camera_time = kStart + 8h + 5000s;
  photos[1].position = GeoPoint{1, 2};
  photos[1].dragged = true;
  photos[2].camera_time = kStart + 8h + 1201s;
  photos[2].position = GeoPoint{1, 2};
  photos[2].dragged = true;

  const Matches matches = AutomaticCombine(photos, track, ahead, 600s);
  ASSERT_EQ(matches, (Matches{PointMatch{1, 10s}, std::nullopt, PointMatch{2, 1s}}));
  ApplyMatches(photos, matches, track);

  EXPECT_EQ(photos[0].position, track[1].position);
  EXPECT_EQ(photos[0].point_row, 1u);
  EXPECT_EQ(photos[0].match_seconds, 10);
  EXPECT_FALSE(photos[1].position || photos[1].point_row);
  EXPECT_EQ(photos[1].position_state, PositionState::kUnplaced);
  EXPECT_EQ(photos[2].position, (GeoPoint{1, 2}));
  EXPECT_EQ(MatchedRows(matches), (std::set<size_t>{1, 2}));
}

}  // namespace
}  // namespace velarion
