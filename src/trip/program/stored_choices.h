#pragma once

#include <string>
#include <string_view>

#include "trip/options.h"
#include "trip/workspace.h"

// The choices of the main window that are stored as soon as they are made, so that the next start
// finds them even when this run does not end by closing the window.
namespace velarion {

// The map-only layout has no settings for the modes, so it stores none.
void SetMode(Workspace& workspace, ChooseMode mode);
void StoreMode(Workspace& workspace);

// While ticked, showing a photo loads its preview.
void SetAdvanceSettings(Workspace& workspace, bool ticked);

std::string MapApiKey(const Workspace& workspace);
void SetMapApiKey(Workspace& workspace, std::string_view key);

}  // namespace velarion
