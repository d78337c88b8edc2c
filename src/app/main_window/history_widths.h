#pragma once

#include <array>

namespace velarion {

// The widths of the shown history columns (file name, start, end, comment, page name) in a table
// `width` pixels wide. A 0 hides the column; one that is shown is at least 1 wide, and the table
// then widens it to its header.
//
// Only the full mode shows the page names. In the basic mode the photo history shares their room
// between the file name and the comment, and the track history gives it to the comment.
std::array<int, 5> HistoryColumnWidths(int width, bool photo_history, bool professional);

}  // namespace velarion
