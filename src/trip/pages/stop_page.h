#pragma once

#include <filesystem>

#include "trip/workspace.h"

namespace velarion {

// "<track>_tacker.html", beside the track file.
std::filesystem::path StopPagePath(const OpenTrack& track);

// The stop page: a marker wherever the open track moved less than 50 m in more than 300 s, with
// the stay's start, end and seconds. Writes the page, shows it in the map browser and runs the
// wait box. Does nothing without a track with points. Throws FileError when the page cannot be
// written, and then shows nothing.
void ShowStopPage(Workspace& workspace);

}  // namespace velarion
