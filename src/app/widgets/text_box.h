#pragma once

class QTextEdit;

namespace velarion {

// A box for a plain text of several paragraphs that the user types, such as a comment or a story.
// Each paragraph reads and aligns in the direction of its own text, whichever way the window
// reads; the tab key moves on to the next control.
QTextEdit* TextBox(const char* name);

}  // namespace velarion
