#pragma once

#include <filesystem>

#include "trip/workspace.h"

// The serial logger's 19-byte logs. What the user asks for is written beside the log.
namespace velarion {

enum class NmeaSideFile { kNo, kYes };

// Converts the log into its text track file "<name>.txt" in the program's folder, and on request
// into "<name>_NMEA.txt" beside the log as well. Throws BadTrackFile when it is no such log or has
// no point, and Error for a file.
OpenTrack LoadOldLog(Workspace& workspace, const std::filesystem::path& log,
                     NmeaSideFile side_file = NmeaSideFile::kNo);

// The hidden conversion tool: has the user choose a log, and writes its NMEA text as "<name>.txt".
void ConvertOldLogFile(Workspace& workspace);

}  // namespace velarion
