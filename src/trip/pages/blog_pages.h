#pragma once

#include "trip/workspace.h"

// The pages that the upload asks for; the program never shows them. Each is written from the open
// trip alone. Where a page cannot be written, or has nothing to show, its path is left empty; the
// first of these also throws Error.
namespace velarion {

void WriteBlogPage(Workspace& workspace);
void WritePdaPage(Workspace& workspace);
void WritePathBlogPage(Workspace& workspace);

// The blog and PDA pages of a trip that has photo pages, or else the path blog page.
void WritePagesForUpload(Workspace& workspace);

}  // namespace velarion
