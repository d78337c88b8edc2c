/*
 * Writes the blank start page into the program folder and sends the map browser to it, and can
 * later go back to the page without writing it again.
 */
#include "trip/pages/start_map.h"

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "pages/page_context.h"
#include "pages/start_page.h"

namespace velarion {
namespace {

PixelSize StartMapSize(const Workspace& workspace) {
  if (workspace.edition.layout_mode == LayoutMode::kPhotos) {
    const PixelSize browser = workspace.view.MapSize();
    // The photo layout leaves a margin inside the browser: one of 1000 by 700 gives a map of 960
    // by 550.
    return {browser.width - 40, browser.height - 150};
  }
  return MapSizeOnScreen(workspace.view.ScreenSize());
}

}  // namespace

std::filesystem::path StartPagePath(const Folders& folders) {
  return folders.program / "GMap_init.html";
}

void ShowStartMap(Workspace& workspace) {
  const std::filesystem::path page = StartPagePath(workspace.folders);
  // A file error ends the command quietly, before the browser is sent to a page that may not be
  // there. Other exceptions pass through to the caller.
  try {
    EnsureFolder(workspace.folders.program);
    ReplaceFile(page, WriteStartPage(workspace.service, StartMapSize(workspace)));
  } catch (const FileError&) {
    return;  // the first command that needs the folder says what is wrong with it
  }
  workspace.view.ShowMap(page);
}

void ReturnToStartMap(Workspace& workspace) {
  const std::filesystem::path page = StartPagePath(workspace.folders);
  if (workspace.online && FileExists(page)) workspace.view.ShowMap(page);
}

}  // namespace velarion
