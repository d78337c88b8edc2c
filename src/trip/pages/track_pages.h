#pragma once

#include "trip/workspace.h"

namespace velarion {

// Writes the two pages of the open track, notes them in `trip.pages`, and deletes the small page
// of the track before. Nothing is shown. Throws Error, and then leaves pages and paths as they
// were. Does nothing without a track.
void WriteTrackPathPages(Workspace& workspace);

// Sends the map browser to the track's small page, and runs the wait box.
void ShowTrackPage(Workspace& workspace);

}  // namespace velarion
