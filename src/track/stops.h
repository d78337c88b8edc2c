#pragma once

#include <chrono>
#include <vector>

#include "track/track.h"

namespace velarion {

// How long the logger must stand at one very place for that to be a stay.
inline constexpr std::chrono::seconds kShortestStay{1800};

enum class StopKind { kLong = 1, kMedium = 2, kShort = 3 };

struct Stop {
  RowRange rows;
  std::chrono::seconds time{0};

  StopKind kind() const;  // long: over two hours; short: up to twenty minutes
};

struct StopLimits {
  int distance = 100;  // metres
  std::chrono::seconds time{300};
};

// The stretches within `rows` in which the track moves less than the distance in more than the
// time. Each ends at the row that leaves it, which may be the first of the next segment.
std::vector<Stop> FindStops(const TrackGrid& points, RowRange rows, const StopLimits& limits);

// The StopPairList, for the quicker loading speeds: the stays within `rows`.
std::vector<Stop> FindStays(const TrackGrid& points, RowRange rows);

}  // namespace velarion
