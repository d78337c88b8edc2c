#include "pages/typed_text.h"

namespace velarion {
namespace {

std::string Wrapped(std::string_view start, std::string_view end, std::string_view html) {
  if (html.empty()) return {};
  std::string wrapped(start);
  return wrapped.append(html).append(end);
}

}  // namespace

// Each line of the block, up to a line break, finds its own direction.
std::string TypedTextBlock(std::string_view html) {
  return Wrapped("<div style=unicode-bidi:plaintext>", "</div>", html);
}

std::string TypedTextInline(std::string_view html) {
  return Wrapped("<span dir=auto>", "</span>", html);
}

}  // namespace velarion
