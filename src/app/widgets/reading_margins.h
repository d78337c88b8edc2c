#pragma once

class QLayout;
class QWidget;

namespace velarion {

// Qt keeps a layout's left and right margins whichever way the window reads. These follow it:
// `start` stands where a line of text starts, on the left, or on the right in a window that reads
// right to left, and `end` on the other side. `owner` holds `layout` and outlives it.
void SetReadingMargins(QWidget& owner, QLayout& layout, int start, int top, int end, int bottom);

}  // namespace velarion
