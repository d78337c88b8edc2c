#pragma once

#include "trip/workspace.h"

namespace velarion {

struct PhotoPassRequest {
  bool quiet = false;          // no warning and no question, and the map stays as it is
  bool drop_unplaced = false;  // after the cutter: photos that had no point leave the list first
  bool record_in_history = true;
};

// Matches the photos to every point of the open track, and thins the track around those that carry
// one. Warns when photos found no point, and returns false when none did.
bool MatchPhotos(Workspace& workspace, const PhotoPassRequest& request = {});

// How opening a track ends when photos are listed: matches them, unless the list was edited by
// hand, and writes the pages of the trip, unless no photo matched.
void RunPhotoPasses(Workspace& workspace, const PhotoPassRequest& request = {});

}  // namespace velarion
