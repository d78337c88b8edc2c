#pragma once

#include <optional>
#include <span>

#include "base/errors.h"
#include "trip/workspace.h"

namespace velarion {

enum class GeotagTargets { kCopies, kCopiesAndPhoto };

// Writes the photo's position and time; nothing for a photo without a position. Returns the first
// failure, that of the user's own file before any other.
[[nodiscard]] std::optional<FileFailure> WriteGeotag(const Photo& photo, GeotagTargets targets);

// "Do you want to save longitude and latitude ...?"
bool AskToSaveGeotags(Workspace& workspace);

// Says that the geotags are saved, or else names the files that failed.
void ReportSavedGeotags(Workspace& workspace, std::span<const FileFailure> failures);

// Tags the reduced copies and, when the user agrees, the photos themselves.
void SaveGeotags(Workspace& workspace);

}  // namespace velarion
