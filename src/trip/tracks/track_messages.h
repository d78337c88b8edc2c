#pragma once

#include <filesystem>
#include <string_view>

#include "track/track_file.h"
#include "trip/workspace.h"

namespace velarion {

// "File error" in the status bar, and "No file to transfer".
void ReportUnreadableTrack(Workspace& workspace);

void ReportBadTrack(Workspace& workspace, const BadTrackFile& failure);

// Throws an Error when `output` is the very file that it would be made from.
void RefuseToOverwriteInput(const Workspace& workspace, const std::filesystem::path& input,
                            const std::filesystem::path& output);

}  // namespace velarion
