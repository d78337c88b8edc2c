#pragma once

#include "base/file_replacement.h"
#include "export/exported_track.h"

namespace velarion {

// The text format of Waypoint+. It has no altitude.
void WriteWaypointPlus(const ExportedTrack& track, FileReplacement& out);

}  // namespace velarion
