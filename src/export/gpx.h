#pragma once

#include "base/file_replacement.h"
#include "export/exported_track.h"

namespace velarion {

// GPX 1.1: one track, with a trkseg for each segment.
void WriteGpx(const ExportedTrack& track, FileReplacement& out);

}  // namespace velarion
