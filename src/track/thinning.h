#pragma once

#include <cstddef>
#include <set>

#include "track/decoder.h"
#include "track/track.h"

namespace velarion {

// Which of the accepted points become rows of the track.
struct Thinning {
  size_t target = 0;           // about so many rows; 0: every point
  bool drop_standing = false;  // leave out points that have not moved, but for long stays
  bool repeat_last = false;    // the last point is added whether or not it is a row already
  std::set<size_t> kept_rows;  // of the track as None() gives it

  static Thinning None() { return {}; }
  static Thinning To(size_t target);

  // For a track with photos: these rows stay, and so do points that have not moved.
  Thinning Keeping(std::set<size_t> rows) const;
};

// Every so-manyth point makes a row; a half goes to the even number.
size_t ThinningFactor(size_t count, size_t target);

// A segment's first point always stays, with the point before it, and so do the points on both
// sides of a stretch that the logger marked as not written. `break_point` is the point's own tag
// and `distance` is 0: see CompleteTrackGrid.
TrackGrid ThinTrack(const DecodedTrack& track, const Thinning& thinning);

}  // namespace velarion
