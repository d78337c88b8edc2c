#pragma once

#include <cstddef>
#include <vector>

#include "exif/reduced_copies.h"
#include "trip/workspace.h"

namespace velarion {

// Makes the `copies` of the photos in these rows anew, each under a name that no other listed
// photo's copies have. A photo whose copies fail has none, and one message names all such photos.
// Throws Error when the folder cannot be created.
void MakeCopiesOf(Workspace& workspace, const std::vector<size_t>& rows, CopyFit fit);

// The same for every photo that has a position and lacks its copies. Those that a photo holds stay,
// so whoever outdates them takes them away.
void MakeReducedPhotoCopies(Workspace& workspace);

}  // namespace velarion
