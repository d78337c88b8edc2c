#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "trip/workspace.h"

namespace velarion {

// The installed language files, in name order.
std::vector<std::filesystem::path> ListLanguageFiles(const Folders& folders);

// Puts in force the last file whose display name is the stored one. Without such a file every
// text is its English default.
void ApplyStoredLanguage(Workspace& workspace);

// Puts the file in force, and stores its display name with the choices of the window's lists,
// which a new language leaves as they are. Only the photo navigation goes back to one photo on
// the map. A file that cannot be read gives every text its default.
void ApplyLanguage(Workspace& workspace, const std::filesystem::path& file);

// A language button: applies the file of that name, such as "zqeng.ini", and stores its place in
// the list as well. False, and nothing done, when the file is not installed.
bool SelectLanguage(Workspace& workspace, std::string_view file_name);

}  // namespace velarion
