#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "trip/workspace.h"

namespace velarion {

inline constexpr const char* kJpegFilter = "JPG/JPEG/JPE (JPEG files)|*.jpg;*.jpeg;*.jpe";

// Lets the user pick JPEG files, starting in the folder of the last choice, and remembers the
// folder of this one. Empty when the user cancels.
std::vector<std::filesystem::path> ChoosePhotos(Workspace& workspace, std::string title = {});

}  // namespace velarion
