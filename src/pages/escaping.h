#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Each function fits a text for one place in a page. Where places nest, so do the calls: a name
// in the HTML of an info window is ScriptString(HtmlText(name)). No result holds a line break or
// a page marker, and ordinary texts come back as they are. A comment, which is HTML already, goes
// through CaptionEscaping instead of HtmlText.
namespace velarion {

// Between tags.
std::string HtmlText(std::string_view text);

// Between the quotes of an attribute, of either kind.
std::string HtmlAttribute(std::string_view text);

// Right after the "=" of an attribute: bare when it is one word, else in quotes.
std::string BareOrQuotedAttribute(std::string_view text);

// Between the quotes of a script string, of either kind, inside a script element.
std::string ScriptString(std::string_view text);

// "file:///...", percent-encoded. Fit for every place as it is.
std::string FileAddress(const std::filesystem::path& file);

// A web address with its blanks, quotes, brackets and backslashes percent-encoded. Fit for a
// script string, a style's url() and an attribute, even one without quotes. The scheme is the
// caller's concern.
std::string WebAddress(std::string_view address);

}  // namespace velarion
