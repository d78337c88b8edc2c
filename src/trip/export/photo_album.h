#pragma once

#include <filesystem>

#include "trip/workspace.h"

namespace velarion {

// Writes the album beside the listed photos, of which there is at least one: every photo's tag
// page, the two frames and the index, whose path is returned. Throws Error.
std::filesystem::path WritePhotoAlbum(Workspace& workspace);

}  // namespace velarion
