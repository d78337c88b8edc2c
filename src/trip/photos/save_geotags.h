#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/errors.h"
#include "base/jobs.h"
#include "trip/workspace.h"

namespace velarion {

enum class GeotagTargets { kCopies, kCopiesAndPhoto };

// Writes the photo's position and time; nothing for a photo without a position. Returns the first
// failure, that of the user's own file before any other.
[[nodiscard]] std::optional<FileFailure> WriteGeotag(const Photo& photo, GeotagTargets targets);

// The same for a list, on all cores.
[[nodiscard]] std::vector<FileFailure> WriteGeotags(const PhotoGrid& photos, GeotagTargets targets,
                                                    Progress& progress);

// "Do you want to save longitude and latitude ...?"
bool AskToSaveGeotags(Workspace& workspace);

// Says that the geotags are saved, or else names the files that failed.
void ReportSavedGeotags(Workspace& workspace, std::span<const FileFailure> failures);

// Tags the reduced copies and, when the user agrees, the photos themselves.
void SaveGeotags(Workspace& workspace);

}  // namespace velarion
