#pragma once

class QComboBox;

namespace velarion {

class WindowContext;

// The list that switches between the basic and the full set of commands. A choice is stored at
// once, and so is the mode that the window is laid out in at the start and in a new language.
QComboBox* ModeList(WindowContext& context);

}  // namespace velarion
