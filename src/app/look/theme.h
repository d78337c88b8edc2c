#pragma once

namespace velarion {

// Gives the application its name, icon, font, colours and style sheet. Call it once, before the
// first window is made.
void ApplyTheme();

}  // namespace velarion
