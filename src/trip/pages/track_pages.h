#pragma once

#include "trip/pages/data_view_pages.h"
#include "trip/workspace.h"

namespace velarion {

// Writes the two pages of the open track, notes them in `trip.pages`, and deletes the small page
// of the track before. Nothing is shown. Throws Error, and then leaves pages and paths as they
// were. Does nothing without a track.
void WriteTrackPathPages(Workspace& workspace);

// The same, with the lists that the track-only layout marks on its pages. The other layouts mark
// none, and the call without lists takes the stops of the whole track and no speeding points.
void WriteTrackPathPages(Workspace& workspace, const TrackViewLists& lists);

// Sends the map browser to the track's small page, and runs the wait box.
void ShowTrackPage(Workspace& workspace);

}  // namespace velarion
