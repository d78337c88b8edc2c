#pragma once

#include "trip/workspace.h"

namespace velarion {

// When the photo list was edited since the pages were written: gives the photos without a
// position that of a neighbour, and writes the pages again, quietly.
void RewriteEditedPages(Workspace& workspace);

// "To IE": brings the pages up to date and opens the trip's full page in the user's browser.
// Does nothing when there is no such page.
void Preview(Workspace& workspace);

}  // namespace velarion
