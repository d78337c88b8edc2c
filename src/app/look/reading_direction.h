#pragma once

#include <Qt>

namespace velarion {

class Language;

// Which way the windows read in `language`: right to left when its own name does, as Persian's
// does. English, and a missing file, read left to right.
Qt::LayoutDirection ReadingDirection(const Language& language);

// Lays out every window, open or opened later, in the direction of `language`.
void FollowReadingDirection(const Language& language);

}  // namespace velarion
