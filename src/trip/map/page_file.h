#pragma once

#include "trip/workspace.h"

namespace velarion {

// Asks for a page file, starting at the last track file, and shows it in the map browser. The
// web-album table is emptied first. A file that cannot be read shows nothing.
void ShowChosenPage(Workspace& workspace);

}  // namespace velarion
