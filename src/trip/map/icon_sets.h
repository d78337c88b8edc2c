#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "trip/workspace.h"

// The pictures that the two icon choosers offer. An icon's number is its place in its set.
namespace velarion {

enum class IconSet { kPhotoMarkers, kVehicles };

// The first 50 files of the set's folder, in name order, whose names hold "jpg" or "JPG".
std::vector<std::filesystem::path> ListIconFiles(const Folders& folders, IconSet set);

// Empty for an icon that no language file names.
std::string IconName(const Language& language, IconSet set, size_t number);

// Stores the icon as the photo's class, in its tag page too. Throws Error, and then changes
// nothing.
void SetPhotoIcon(Workspace& workspace, size_t row, int number);

// Only a track has a replay marker.
bool CanChooseVehicle(const Trip& trip);

// Holds for the shown page alone.
void SetVehicleIcon(Workspace& workspace, int number);

}  // namespace velarion
