#pragma once

#include <string>
#include <vector>

class QAbstractItemView;

namespace velarion {

// Scrolls the shown `view` sideways one step at a time, to its far end and back, and returns one
// line for each step after which the screen differs from a fresh paint of the view. The screen is
// what the window's backing store holds: Qt moves the pixels that were drawn before and paints
// only what comes into view, while QWidget::grab would paint everything anew.
std::vector<std::string> ScrolledCellFaults(QAbstractItemView& view);

}  // namespace velarion
