#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "trip/workspace.h"

namespace velarion {

// Where the comment preview reads the shown comment from.
std::filesystem::path CommentPreviewPath(const Folders& folders);

// Writes the comment of the photo in `row` as it is stored, as UTF-8, for the preview to show, in
// an element that reads in the direction of the comment's own text; an empty comment gives an
// empty file. Returns the file, or nothing when it could not be written; the preview
// then stays as it was.
std::optional<std::filesystem::path> WriteCommentPreview(const Workspace& workspace, size_t row);

}  // namespace velarion
