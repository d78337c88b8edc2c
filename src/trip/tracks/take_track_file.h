#pragma once

#include <filesystem>
#include <optional>

#include "trip/workspace.h"

namespace velarion {

// The file dialog, which starts at the track opened last. Empty when the user cancels.
std::optional<std::filesystem::path> AskForTrackFile(Workspace& workspace);

// Imports a file, unless the history has it already, and returns the file to open: `source`, or
// what the user chooses. With `picked`, the user has just picked `source`: a stored copy that
// differs from it is replaced only when the user says so, else opened as it is, and the user
// chooses among its days. Empty when the user cancels or closes the chooser, and after a failure of
// the import, of which the user has been told. Throws BadTrackFile before anything is stored, and
// Error when the folder cannot be created.
std::optional<std::filesystem::path> TakeTrackFile(Workspace& workspace,
                                                   const std::filesystem::path& source,
                                                   bool picked);

}  // namespace velarion
