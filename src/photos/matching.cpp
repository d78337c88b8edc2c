#include "photos/matching.h"

#include <algorithm>

namespace velarion {
namespace {

constexpr std::chrono::seconds kNearEnough{1};

}  // namespace

std::optional<PointMatch> FindTrackPoint(const TrackGrid& track, DateTime utc,
                                         std::chrono::seconds window) {
  if (track.empty()) return std::nullopt;
  const auto at = [&](size_t row) { return PointMatch{row, abs(utc - track[row].utc)}; };
  const size_t last = track.size() - 1;

  size_t low = 0;
  size_t high = last;
  for (size_t middle = last / 2, previous = track.size(); middle != previous;
       previous = middle, middle = low + (high - low) / 2) {
    const PointMatch before = at(middle == 0 ? 0 : middle - 1);
    const PointMatch after = at(std::min(middle + 1, last));
    // A logger that writes several points a second gives neighbours of one time, and those are
    // equally far from a photo on either side.
    const bool go_left = before.gap < after.gap || utc < track[before.row].utc;
    const PointMatch nearer = go_left ? before : after;
    if (nearer.gap <= kNearEnough) return nearer;
    if (go_left) high = middle;
    // Going left starts again at the first row. That decides which points the search meets, and
    // so which one of several within a second a photo has always been given.
    low = go_left ? 0 : middle;
  }

  const PointMatch nearest = at(low).gap < at(high).gap ? at(low) : at(high);
  if (nearest.gap >= window) return std::nullopt;
  return nearest;
}

Matches AutomaticCombine(const PhotoGrid& photos, const TrackGrid& track,
                         const CameraTimeOffset& offset, std::chrono::seconds window) {
  Matches matches;
  matches.reserve(photos.size());
  for (const Photo& photo : photos) {
    matches.push_back(
        FindTrackPoint(track, RemoveCameraTimeOffset(photo.camera_time, offset), window));
  }
  return matches;
}

std::set<size_t> MatchedRows(const Matches& matches) {
  std::set<size_t> rows;
  for (const auto& match : matches) {
    if (match) rows.insert(match->row);
  }
  return rows;
}

void ApplyMatches(PhotoGrid& photos, const Matches& matches, const TrackGrid& track) {
  for (size_t i = 0; i < photos.size(); ++i) {
    Photo& photo = photos[i];
    if (const auto& match = matches[i]) {
      if (!photo.dragged || !photo.position) photo.position = track[match->row].position;
      photo.position_state = PositionState::kNormal;
      photo.point_row = match->row;
      photo.match_seconds = static_cast<int>(match->gap.count());
    } else {
      photo.position.reset();
      photo.position_state = PositionState::kUnplaced;
      photo.point_row.reset();
    }
  }
}

}  // namespace velarion
