#pragma once

#include <filesystem>
#include <optional>

#include "trip/workspace.h"

namespace velarion {

// The file dialog, which starts at the track opened last. Empty when the user cancels.
std::optional<std::filesystem::path> AskForTrackFile(Workspace& workspace);

// Who has just named the file that is taken.
enum class TakenBy {
  // The user, in the dialog or on the command line. A stored file that holds a saved cut, or a
  // change by someone else, is replaced only when the user says so; if not, every stored file
  // stays as it is and the stored copy opens. The user then chooses among the file's days.
  kUser,
  // The program, which stores its own file anew, as after the cutter's save. Every cut stays,
  // unasked, and the file opens whole.
  kProgram,
};

// Imports a file, unless the history has it already, and returns the file to open: `source`, its
// stored copy, or what the user chooses. Empty when the user cancels or closes the chooser, and
// after a failure of the import, of which the user has been told. Throws BadTrackFile before
// anything is stored, and Error when the folder cannot be created.
std::optional<std::filesystem::path> TakeTrackFile(Workspace& workspace,
                                                   const std::filesystem::path& source,
                                                   TakenBy taken_by);

}  // namespace velarion
