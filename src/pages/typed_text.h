#pragma once

#include <string>
#include <string_view>

namespace velarion {

// A comment, story or title that the user typed, already in its safe form, in an element that
// takes the direction of its own text: a Persian comment reads from the right, an English one
// from the left, whichever way the rest of the page reads. The block stands on lines of its own,
// and each of its lines takes its own direction and side; the inline form may stand in a
// paragraph, and reads as a whole in the direction of its first letter. Neither holds a page
// marker, and an empty text stays empty.
std::string TypedTextBlock(std::string_view html);
std::string TypedTextInline(std::string_view html);

}  // namespace velarion
