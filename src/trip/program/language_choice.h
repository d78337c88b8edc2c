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

// Puts the file in force and stores its display name.
void ApplyLanguage(Workspace& workspace, const std::filesystem::path& file);

// A language button: applies the file of that name, such as "zqeng.ini", and stores the choices of
// the window's lists with it. Does nothing when the file is not installed.
void SelectLanguage(Workspace& workspace, std::string_view file_name);

}  // namespace velarion
