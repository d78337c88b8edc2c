/*
 * Asks for JPEG files and keeps their folder in the settings as the next starting point.
 */
#include "trip/photos/photo_chooser.h"

#include <utility>

namespace velarion {

std::vector<std::filesystem::path> ChoosePhotos(Workspace& workspace, std::string title) {
  const std::filesystem::path last = workspace.settings.ReadText("File", "LastPhotoPath");
  std::vector<std::filesystem::path> files = workspace.prompts.ChooseFiles(
      {.title = std::move(title), .filter = kJpegFilter, .start = last.parent_path()});
  if (!files.empty()) {
    // The trailing separator makes parent_path() return the folder itself next time: "/a/b/" gives
    // "/a/b", while "/a/b" would give "/a".
    workspace.settings.WriteText("File", "LastPhotoPath", (files[0].parent_path() / "").native());
  }
  return files;
}

}  // namespace velarion
