#pragma once

#include "track/track.h"

namespace velarion {

// Makes the first row a segment start and fills in `distance`. That grows only once the track is
// more than 100 m from where it last grew, so a receiver's wandering adds nothing.
void CompleteTrackGrid(TrackGrid& points);

// All but `distance_total`, which is measured before the thinning.
TrackStatistics MeasureTrack(const TrackGrid& points);

// A half goes to the even tenth.
double RoundToTenth(double value);

}  // namespace velarion
