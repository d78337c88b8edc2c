/*
 * Writes one photo's comment to a fixed file in the program folder, so each preview replaces the
 * one before.
 */
#include "trip/photos/comment_preview.h"

#include "base/errors.h"
#include "base/file_replacement.h"
#include "pages/typed_text.h"

namespace velarion {

std::filesystem::path CommentPreviewPath(const Folders& folders) {
  return folders.program / "comment.html";
}

std::optional<std::filesystem::path> WriteCommentPreview(const Workspace& workspace, size_t row) {
  const std::filesystem::path file = CommentPreviewPath(workspace.folders);
  try {
    ReplaceFile(file, TypedTextBlock(workspace.trip.photos.at(row).description));
  } catch (const FileError&) {
    // Only file trouble turns into an empty result; other exceptions pass through.
    return std::nullopt;
  }
  return file;
}

}  // namespace velarion
