#pragma once

#include <string>
#include <string_view>

namespace velarion {

// Turns a photo's comment, which is HTML from anywhere, into HTML that is safe between the tags
// of a page: well nested, on one line, without page markers, and with nothing that runs.
// Formatting, links, pictures and embedded video over http or https stay; other elements leave
// only their text. A line break becomes "<br>". Inside a script, apply ScriptString to the result.
// Takes time in proportion to the comment's length, whatever it holds.
std::string CaptionEscaping(std::string_view comment);

}  // namespace velarion
