/*
 * Lets the user open a page of their own in the map view, once a trial open has shown that the
 * file can be read.
 */
#include "trip/map/page_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace velarion {
namespace {

bool IsReadable(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

}  // namespace

void ShowChosenPage(Workspace& workspace) {
  const FileChoice choice{.filter = "html files (*.html)|*.html",
                          .start = workspace.settings.ReadText("File", "LastLogFile")};
  // Emptied before the dialog opens, so cancelling empties it too.
  workspace.trip.web_album_photos.clear();
  const std::optional<std::filesystem::path> page = workspace.prompts.ChooseFile(choice);
  if (page && IsReadable(*page)) workspace.view.ShowMap(*page);
}

}  // namespace velarion
