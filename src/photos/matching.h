#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "base/date_time.h"
#include "photos/camera_time_offset.h"
#include "photos/photo.h"
#include "track/track.h"

namespace velarion {

struct PointMatch {
  size_t row = 0;
  std::chrono::seconds gap{0};  // between the photo and the point, without a sign

  bool operator==(const PointMatch&) const = default;
};

// One entry for each photo, empty when the photo found no point.
using Matches = std::vector<std::optional<PointMatch>>;

// The point nearest to `utc` in a track that is in time order; of two equally near, the later.
// It must lie less than `window` away, but the search takes at once any point that it meets
// within one second.
std::optional<PointMatch> FindTrackPoint(const TrackGrid& track, DateTime utc,
                                         std::chrono::seconds window);

Matches AutomaticCombine(const PhotoGrid& photos, const TrackGrid& track,
                         const CameraTimeOffset& offset, std::chrono::seconds window);

// The rows that carry a photo.
std::set<size_t> MatchedRows(const Matches& matches);

// Gives each matched photo its point; a position that was set by hand stays.
// Every other photo loses its position.
void ApplyMatches(PhotoGrid& photos, const Matches& matches, const TrackGrid& track);

}  // namespace velarion
