#pragma once

#include <filesystem>

#include "trip/workspace.h"

namespace velarion {

std::filesystem::path StartPagePath(const Folders& folders);

// Writes the blank world map, sized for the map browser as it is laid out now, and shows it. When
// the page cannot be written the browser stays empty.
void ShowStartMap(Workspace& workspace);

// Shows that page again while another track is read. Does nothing offline, or without the page.
void ReturnToStartMap(Workspace& workspace);

}  // namespace velarion
