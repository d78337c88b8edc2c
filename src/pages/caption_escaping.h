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

// The same safe form as a tag page keeps it, where each line break of the text is "<br>" and CR LF,
// so that the page's text keeps the comment's lines.
std::string TagPageComment(std::string_view comment);

// A comment read from a tag page, which may come from anywhere, as the program holds it: one that
// TagPageComment writes as the safe form of `kept`. Typed text comes back as it was typed, with its
// line breaks as LF; markup comes back in the safe form, so nothing that could run is left.
std::string CommentFromTagPage(std::string_view kept);

}  // namespace velarion
