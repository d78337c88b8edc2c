#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "trip/workspace.h"

namespace velarion {

// Where the comment preview reads the shown comment from.
std::filesystem::path CommentPreviewPath(const Folders& folders);

// Writes the comment of the photo in `row` as it is stored, as UTF-8 and without a wrapper, for
// the preview to show. Returns the file, or nothing when it could not be written; the preview
// then stays as it was.
std::optional<std::filesystem::path> WriteCommentPreview(const Workspace& workspace, size_t row);

}  // namespace velarion
