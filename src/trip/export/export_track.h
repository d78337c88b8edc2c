#pragma once

#include <filesystem>

#include "trip/export/export_format.h"
#include "trip/workspace.h"

// An export holds every point of the track, whatever the window shows of it, and changes nothing
// of the open trip. A failure is an Error, and leaves the target as it was.
namespace velarion {

// Writes the open track under a name that the user confirms. In an edition whose input is NMEA
// text, the user first chooses that text.
void ConvertToFile(Workspace& workspace, ExportFormat format);

// ConvertToFile as KMZ, and then hands the file to the user's viewer.
void ToGoogleEarth(Workspace& workspace);

// Writes the open track, and asks nothing.
void ExportTrack(Workspace& workspace, ExportFormat format, const std::filesystem::path& target);

}  // namespace velarion
