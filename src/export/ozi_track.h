#pragma once

#include "base/file_replacement.h"
#include "export/exported_track.h"

namespace velarion {

// An OziExplorer track point file, version 2.1.
void WriteOziTrack(const ExportedTrack& track, FileReplacement& out);

}  // namespace velarion
