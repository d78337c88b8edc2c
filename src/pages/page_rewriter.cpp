#include "pages/page_rewriter.h"

#include <array>
#include <utility>

namespace velarion {
namespace {

// Nothing that a rule replaces on a line is longer: a fully encoded path has up to 12,288 bytes.
constexpr size_t kLongestValue = 16 << 10;

// Appends what the first rule that applies at `at` makes of it, and returns how much of the page
// that takes; 0 when there is no such rule.
size_t ApplyRules(std::string_view page, size_t at, std::vector<RewriteRule>& rules,
                  std::string& output) {
  for (RewriteRule& rule : rules) {
    if (!rule.edit || !page.substr(at).starts_with(rule.marker)) continue;
    const std::optional<PageEdit> edit =
        rule.edit({page.substr(0, at), page.substr(at + rule.marker.size())});
    if (rule.first_only) rule.edit = nullptr;
    if (!edit) continue;
    if (!edit->drops_marker) output += rule.marker;
    output += edit->inserted;
    return rule.marker.size() + edit->dropped;
  }
  return 0;
}

}  // namespace

std::string PageAsText(std::string_view bytes) {
  std::string text(bytes.substr(0, bytes.find('\x1A')));
  std::erase(text, '\r');
  return text;
}

std::string RewritePage(std::string_view page, std::vector<RewriteRule> rules) {
  std::array<bool, 256> starts_marker{};
  for (const RewriteRule& rule : rules) {
    starts_marker[static_cast<unsigned char>(rule.marker.front())] = true;
  }

  std::string output;
  output.reserve(page.size());
  for (size_t at = 0; at < page.size();) {
    const size_t taken = starts_marker[static_cast<unsigned char>(page[at])]
                             ? ApplyRules(page, at, rules, output)
                             : 0;
    if (taken == 0) output += page[at++];
    at += taken;
  }
  return output;
}

std::optional<std::string_view> TextUpTo(std::string_view text, std::string_view terminator) {
  text = text.substr(0, kLongestValue);
  const size_t end = text.find(terminator);
  if (end == std::string_view::npos) return std::nullopt;
  text = text.substr(0, end);
  if (text.find('\n') != std::string_view::npos) return std::nullopt;
  return text;
}

RewriteRule AddressRule(std::string marker,
                        std::function<std::optional<std::string>(std::string_view)> new_address) {
  return {
      std::move(marker),
      [new_address = std::move(new_address)](const MarkerContext& at) -> std::optional<PageEdit> {
        const std::optional<std::string_view> address = TextUpTo(at.after, "'");
        std::optional<std::string> replacement = address ? new_address(*address) : std::nullopt;
        if (!replacement) return std::nullopt;
        return PageEdit{address->size(), std::move(*replacement)};
      }};
}

}  // namespace velarion
