#pragma once

namespace velarion {

struct Workspace;

// Makes a trip of photos that carry their own positions: a made-up track through them takes the
// open track's place, and its text and pages are written. A photo without a position borrows a
// neighbour's; when none has one, nothing happens. `quiet` leaves the map as it is.
void MakePhotosOnlyTrip(Workspace& workspace, bool quiet);

}  // namespace velarion
