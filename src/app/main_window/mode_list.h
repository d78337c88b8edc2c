#pragma once

class QComboBox;

namespace velarion {

class WindowContext;

// The list that switches between the basic and the full set of commands. A choice is stored at
// once.
QComboBox* ModeList(WindowContext& context);

}  // namespace velarion
