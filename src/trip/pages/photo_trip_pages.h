#pragma once

#include "trip/workspace.h"

namespace velarion {

struct PhotoTripRequest {
  bool quiet = false;  // leave the map as it is, and ask nothing about geotags
  bool record_in_history = true;
};

// The GMap command: makes the reduced copies, writes the three pages of the trip, shows the small
// one and offers to save the geotags. Without a track or a positioned photo it writes nothing.
// Throws Error, and then leaves pages, paths, history and browser as they were.
void WritePhotoTripPages(Workspace& workspace, const PhotoTripRequest& request = {});

// Opens the trip's main page in the user's browser, with the wait box over the window. A trip
// whose photo pages are not written yet gets them now.
void OpenPhotoTripPage(Workspace& workspace);

}  // namespace velarion
