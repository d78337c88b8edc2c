/*
 * Escapes plain text for the places in a page where it can stand. HtmlText and ScriptString walk
 * the text once, testing the source rather than their own output, and replace what would end the
 * place, control characters and the sign that makes a page marker. The attribute functions build
 * on HtmlText.
 */
#include "pages/escaping.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "pages/page_markers.h"

namespace velarion {
namespace {

// A marker is broken at its first sign, so that its words stay readable in the page's source.
bool BreaksMarker(std::string_view text, size_t at) {
  if (IsLetter(text[at]) || IsDigit(text[at])) return false;
  return std::ranges::any_of(page_marker::kReserved, [&](std::string_view marker) {
    // The comparison starts as far back as the marker's first non-letter lies: in a marker like
    // "ab[c" that is 2, and only the bracket gives true.
    const size_t sign = std::ranges::find_if_not(marker, IsLetter) - marker.begin();
    return at >= sign && text.substr(at - sign).starts_with(marker);
  });
}

// The HTML parser looks for these before the script is read.
bool DisturbsScriptElement(std::string_view text) {
  return text.starts_with("<!--") || StartsWithIgnoringCase(text, "</script");
}

}  // namespace

std::string HtmlText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else if (c == '"') {
      escaped += "&quot;";
    } else if (IsControl(c) || BreaksMarker(text, at)) {
      escaped += fmt::format("&#{};", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string HtmlAttribute(std::string_view text) {
  // The apostrophe comes second, or HtmlText would turn its "&#39;" into "&amp;#39;".
  std::string escaped = ReplaceAll(HtmlText(text), "'", "&#39;");
  // With the quote that closes the attribute, a final bracket would make a marker.
  if (escaped.ends_with('[')) escaped.replace(escaped.size() - 1, 1, "&#91;");
  return escaped;
}

std::string BareOrQuotedAttribute(std::string_view text) {
  const std::string value = HtmlAttribute(text);
  // Quotes and angle brackets are references by now. An empty value needs quotes, or the next word
  // would be read as the value.
  const bool one_word = !value.empty() && value.find_first_of(" \t\f=`") == std::string::npos;
  return one_word ? value : '"' + value + '"';
}

std::string ScriptString(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\' || c == '"' || c == '\'') {
      escaped += {'\\', c};
    } else if (IsControl(c) || BreaksMarker(text, at) ||
               (c == '<' && DisturbsScriptElement(text.substr(at)))) {
      escaped += fmt::format("\\x{:02X}", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  // Older JavaScript ends a line at these two characters. They are replaced last, so that their
  // backslashes are not doubled.
  return ReplaceAll(ReplaceAll(escaped, "\u2028", "\\u2028"), "\u2029", "\\u2029");
}

std::string FileAddress(const std::filesystem::path& file) {
  return "file://" + PercentEncode(std::filesystem::absolute(file).native(), "/");
}

std::string WebAddress(std::string_view address) {
  return PercentEncode(address, ":/?#[]@!$&*+,;=%");
}

}  // namespace velarion
