#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// The page on both sides of a marker.
struct MarkerContext {
  std::string_view before;
  std::string_view after;
};

// What a rule makes of the text behind its marker: `dropped` characters give way to `inserted`.
struct PageEdit {
  size_t dropped = 0;
  std::string inserted;
  bool drops_marker = false;
};

struct RewriteRule {
  std::string marker;  // not empty

  // No result: the rule does not apply here, and the marker is ordinary text.
  std::function<std::optional<PageEdit>(const MarkerContext&)> edit;

  bool first_only = false;  // the rule looks at the first of its markers and at no other
};

// A finished page as the rewriters read it: without carriage returns, and ended by a byte 26.
std::string PageAsText(std::string_view bytes);

// Copies `page` in one pass. At each place the first rule that applies does its edit; what it
// inserts is not looked at again.
std::string RewritePage(std::string_view page, std::vector<RewriteRule> rules);

// The text before the first `terminator`. Empty when the line ends first, so that no rule can
// swallow the rest of a page.
std::optional<std::string_view> TextUpTo(std::string_view text, std::string_view terminator);

// A rule for the quoted address that follows `marker`, which ends with the opening quote.
// `new_address` gives what takes its place, or nothing to leave it alone.
RewriteRule AddressRule(std::string marker,
                        std::function<std::optional<std::string>(std::string_view)> new_address);

}  // namespace velarion
