#pragma once

#include <string_view>

#include "photos/photo.h"

// A tag page comes with the photo folder, so anyone may have written it. Its values are found by
// the exact text that the writer puts before them.
namespace velarion {

// Gives the photo the comment, the icon class and the hand-set position that the page holds. What
// is missing or not valid leaves the photo as it is. The comment is taken in its safe form (see
// CommentFromTagPage), and its lines end in LF.
void ApplyTagPage(std::string_view page, Photo& photo);

// The same from the photo's own tag page, if it has one. Any thread may call it.
void ReadTagPage(Photo& photo);

}  // namespace velarion
