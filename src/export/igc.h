#pragma once

#include "base/file_replacement.h"
#include "export/exported_track.h"

namespace velarion {

// An unsigned IGC flight log. The format knows one date and no segments, so each further day is
// named in a comment record.
void WriteIgc(const ExportedTrack& track, FileReplacement& out);

}  // namespace velarion
