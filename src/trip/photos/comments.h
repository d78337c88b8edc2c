#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pages/album/tag_page.h"
#include "trip/workspace.h"

namespace velarion {

// What every tag page of this run is written with. It refers to the workspace.
TagPageContext TagPageContextOf(const Workspace& workspace);

// Writes the tag page of the photo in `row` with this comment, and then stores the comment and
// marks the list as edited. Throws Error, and then leaves photo and page as they were.
void SaveComment(Workspace& workspace, size_t row, std::string description);

// Cleans what the comment editor captured and saves it as the comment of the photo in `row`.
// While a track point holds one photo only, the point tied to the photo takes a comment that is
// not empty too. Throws Error as SaveComment does.
void SaveEditedComment(Workspace& workspace, size_t row, std::string_view captured);

// Writes the photo's tag page again if it has one, so that it does not bring an older position
// back. Throws FileError.
void UpdateTagPage(const Workspace& workspace, const Photo& photo);

// Takes comment, icon class and hand-set position of every photo from its tag page.
void ReadTagPages(Workspace& workspace);

}  // namespace velarion
