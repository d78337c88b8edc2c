#pragma once

#include <filesystem>
#include <optional>

#include "trip/workspace.h"

namespace velarion {

// The file dialog, which starts at the track opened last. Empty when the user cancels.
std::optional<std::filesystem::path> AskForTrackFile(Workspace& workspace);

// Imports a file that the user has picked, unless the history has it already, and returns the file
// to open: `source`, or with `offer_days` what the user chooses among its days. Empty when the
// chooser is closed, and after a failure of the import, of which the user has been told. Throws
// BadTrackFile before anything is stored, and Error when the folder cannot be created.
std::optional<std::filesystem::path> TakeTrackFile(Workspace& workspace,
                                                   const std::filesystem::path& source,
                                                   bool offer_days);

}  // namespace velarion
