#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geo_point.h"
#include "base/jobs.h"
#include "track/track_file.h"

namespace velarion {

// The numbers are those that the cut page knows the modes by.
enum class CutMode {
  kDeleteStretch = 0,
  kKeepStretch = 1,
  kStraightenStretch = 2,
  kDeletePoints = 3,
  kDeleteCircle = 4,
};

struct Cut {
  CutMode mode = CutMode::kDeleteStretch;

  // The two ends of the stretch in either order, the single points, or the circle's centre. All
  // but the centre mean the track point that is nearest to them; a stretch includes its ends.
  std::vector<GeoPoint> marks;
  double radius = 0;  // metres

  // True when it has the marks that its mode needs.
  bool IsComplete() const;
};

// The bytes of the file after a complete cut; empty when no point would be left. The head and the
// records that stay are not changed, but for the positions in a straightened stretch.
//
// The decoder drops the first 30 seconds of a file, and passes over points after a jump. So that a
// cut loses no more than was marked, the track is resumed with a segment opener where it has to
// be: at its start, beyond a long gap, and where a segment's start was deleted.
std::optional<std::string> CutTrack(const TrackFile& file, const Cut& cut, Progress& progress);

}  // namespace velarion
