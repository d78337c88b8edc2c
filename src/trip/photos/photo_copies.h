#pragma once

#include "trip/workspace.h"

namespace velarion {

// Gives every photo that has a position its `copies`, under a name that no other listed photo's
// copies have. Those that a photo holds already stay, so whoever outdates them takes them away. A
// photo whose copies fail has none, and one message names all such photos. Throws Error when the
// folder cannot be created.
void MakeReducedPhotoCopies(Workspace& workspace);

}  // namespace velarion
