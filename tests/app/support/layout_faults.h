#pragma once

#include <string>
#include <vector>

class QWidget;

namespace velarion {

// What is wrong with the visible controls of a shown window, one line for each fault: a caption
// that is cut, a text with a character that no font can draw, controls that overlap or stick out,
// a page that has to be scrolled, a control that the keyboard cannot reach or a screen reader
// cannot name, a window larger than the screen.
std::vector<std::string> LayoutFaults(QWidget& window);

}  // namespace velarion
