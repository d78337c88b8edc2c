#pragma once

#include <filesystem>
#include <string>

#include "base/regional_formats.h"
#include "export/exported_track.h"
#include "photos/photo.h"

namespace velarion {

// The KML of the track, with a placemark and the reduced copies of every photo that has them. When
// `album_index` is not empty, it and those photos' tag pages are packed too, as an album of the
// copies. Throws Error.
std::string KmzArchive(const ExportedTrack& track, const PhotoGrid& photos,
                       const std::filesystem::path& album_index, const RegionalFormats& formats);

}  // namespace velarion
