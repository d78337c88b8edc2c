#pragma once

#include <filesystem>

#include "base/file_replacement.h"
#include "export/exported_track.h"

namespace velarion {

enum class ShapeKind {
  kPoints,  // each with its segment, time and speed
  kLines,   // one for each segment, with its start and end
};

// Writes `file` with the extensions .shp, .shx, .dbf and .prj: WGS 84, with the altitude as Z.
// None is replaced before all four are written. Throws FileError.
void WriteShapefile(const ExportedTrack& track, ShapeKind kind, const std::filesystem::path& file,
                    ReplaceOptions options);

}  // namespace velarion
