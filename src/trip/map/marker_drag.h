#pragma once

#include <cstddef>

#include "trip/workspace.h"

// Moving a photo by hand: its marker is set loose, the user drags it as often as they like, and
// confirms. Both commands do nothing for a photo that has no marker on the shown page.
namespace velarion {

// One photo at a time, and only one that was placed by its own time or tags.
bool CanStartDrag(const Trip& trip, size_t row);
bool CanConfirmDrag(const Trip& trip, size_t row);

void StartDrag(Workspace& workspace, size_t row);

// Gives the photo the marker's position as one set by hand, and writes that into the photo, its
// copies and its tag page. A file that cannot be written is reported; the list keeps the position.
void ConfirmDrag(Workspace& workspace, size_t row);

}  // namespace velarion
