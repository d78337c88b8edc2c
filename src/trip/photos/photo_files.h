#pragma once

#include <cstddef>
#include <string>

#include "trip/workspace.h"

// The commands that change or copy the user's own photo files, apart from the geotags.
namespace velarion {

// Gives the photo in `row`, its reduced copies and its tag page the name `stem`, with the
// extension that they have. Never replaces a photo: when the name is taken or unfit, or a step
// fails, the user is told and nothing has changed. Returns false then. A photo whose file is gone
// keeps its name.
[[nodiscard]] bool RenamePhoto(Workspace& workspace, size_t row, const std::string& stem);

// Turns the photo in `row` by quarter turns clockwise, and its reduced copies with it, and has the
// pages that show them show them anew. When the photo cannot be turned it throws Error, and
// everything is as it was.
void TurnPhoto(Workspace& workspace, size_t row, int quarter_turns = 1);

// Writes the first photo, turned, to "TEST.jpg" in the program folder. Throws Error.
void SaveTurnedTestPhoto(Workspace& workspace);

// Copies every photo into the subfolder "GeoPhoto" of its own folder.
void BackUpPhotos(Workspace& workspace);

}  // namespace velarion
