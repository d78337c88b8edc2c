#pragma once

#include <filesystem>

#include "trip/workspace.h"

// Placing photos by hand, without a track. The dialog has a list of its own, and the open trip's
// photos are never touched.
namespace velarion {

// Writes the page on which the user picks a place, and returns its file. Throws FileError.
std::filesystem::path WritePositioningPageFile(const Workspace& workspace);

// Lets the user choose photos, and appends those that are not listed yet, with the time and the
// position that they carry. False when the user cancels.
bool ImportPhotosToPosition(Workspace& workspace, PhotoGrid& photos);

// When the user agrees, writes each position of the list into its photo, as one set by hand. Does
// not ask when there is none.
void SavePickedPositions(Workspace& workspace, const PhotoGrid& photos);

}  // namespace velarion
