#pragma once

#include <cstddef>
#include <optional>

#include "trip/workspace.h"

// Edits of the photo list by hand. They touch no file, and leave the marker numbers those of the
// page that is shown.
namespace velarion {

// Without a row it deletes nothing, and takes the list for unedited.
void DeletePhoto(Workspace& workspace, std::optional<size_t> row);

void DeleteAllPhotos(Workspace& workspace);

// Lets the user choose photos, and puts those that are new and have a capture time after `row`, in
// the order of their times. Does nothing after a photo that is unplaced.
void InsertPhotos(Workspace& workspace, size_t row);

// Moves the photo down by `steps`, or up when that is negative, and returns its row. It stays where
// it is when it would leave the list.
size_t MovePhoto(Workspace& workspace, size_t row, int steps);

}  // namespace velarion
