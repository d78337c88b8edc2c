/*
 * Decides which elements, attributes and addresses of foreign markup may be kept, by lists of what
 * is allowed; whatever is on no list is refused. RoleOfElement sorts an element by its name, and
 * the role then goes to SafeAttributeValue, which judges one attribute at a time. Plain attributes
 * pass as they are, while styles and addresses go through checks of their own. Names are compared
 * exactly, so callers must hand them over in lower case. An empty optional means that the
 * attribute is to be dropped.
 */
#include "pages/safe_markup.h"

#include <algorithm>
#include <initializer_list>

#include "base/text.h"
#include "pages/escaping.h"

namespace velarion {
namespace {

// Each list is words with a blank before and after every one.
constexpr std::string_view kFormatting =
    " abbr address audio b big blockquote caption center cite code dd del div dl dt em figcaption"
    " figure font h1 h2 h3 h4 h5 h6 i ins li mark marquee ol p pre q s small span strike strong"
    " sub sup table tbody td tfoot th thead tr tt u ul video ";
constexpr std::string_view kEmpty = " br hr source wbr ";
constexpr std::string_view kPlayers = " embed iframe object ";
constexpr std::string_view kHidden = " noembed noframes noscript script style title ";

constexpr std::string_view kPlainAttributes =
    " align alt bgcolor border cellpadding cellspacing color colspan controls dir face height"
    " hspace rowspan size start title valign vspace width ";

// The video sites whose players need their site's own origin to play.
constexpr std::string_view kVideoHosts =
    " youtube.com www.youtube.com m.youtube.com youtube-nocookie.com www.youtube-nocookie.com ";

// None of these can load anything or leave the comment's own box.
constexpr std::string_view kStyleProperties =
    " background-color border border-color border-style border-width color font-family font-size"
    " font-style font-weight height line-height margin-left margin-right padding text-align"
    " text-decoration text-decoration-line vertical-align width ";

// The blanks around the word make it match whole entries only, so "tab" is not found in "table". A
// word that holds a blank is refused first, because "b big" would otherwise match two neighbouring
// entries.
bool IsListed(std::string_view list, std::string_view word) {
  return word.find(' ') == std::string_view::npos &&
         list.find(' ' + std::string(word) + ' ') != std::string_view::npos;
}

// Words, numbers, font names and colours. Of the functions only those that name a colour.
bool IsPlainStyleValue(std::string_view value) {
  // This copy serves the test alone; SafeStyle keeps the value as it was written. Taking out the
  // openings of the colour functions leaves any other round bracket to fail below: "rgb(1,2,3)"
  // becomes " 1,2,3)" and passes, but "url(x)" keeps its "(" and is refused.
  std::string rest = ToLower(value);
  for (const std::string_view colour : {"rgb(", "rgba(", "hsl(", "hsla("}) {
    rest = ReplaceAll(rest, colour, " ");
  }
  // Bytes from 0x80 up pass so that font names in UTF-8 are kept. Colons, slashes and backslashes
  // are not in the set.
  return std::ranges::all_of(rest, [](char c) {
    return IsLetter(c) || IsDigit(c) || static_cast<unsigned char>(c) >= 0x80 ||
           std::string_view(" #%.,-'\")").find(c) != std::string_view::npos;
  });
}

// Judges each declaration by itself, so a refused one does not take the others with it: "color:
// Red; position: fixed; width: 50%" becomes "color: Red; width: 50%". The property is put in lower
// case, the value is not.
std::optional<std::string> SafeStyle(std::string_view style) {
  std::string kept;
  for (const std::string_view declaration : Split(style, ';')) {
    // Only the first colon divides; a second one stays in the value and makes it fail the test of
    // characters.
    const size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string property = ToLower(Trim(declaration.substr(0, colon)));
    const std::string_view value = Trim(declaration.substr(colon + 1));
    if (!IsListed(kStyleProperties, property) || !IsPlainStyleValue(value)) continue;
    kept += (kept.empty() ? "" : "; ") + property + ": " + std::string(value);
  }
  if (kept.empty()) return std::nullopt;
  return kept;
}

// The address must start with one of the beginnings, in either case of letters, after blanks are
// trimmed. A relative address has no such beginning and is dropped too.
std::optional<std::string> SafeAddress(std::string_view address,
                                       std::initializer_list<std::string_view> beginnings) {
  address = Trim(address);
  const bool known = std::ranges::any_of(beginnings, [&](std::string_view beginning) {
    return StartsWithIgnoringCase(address, beginning);
  });
  if (!known) return std::nullopt;
  return WebAddress(address);
}

}  // namespace

// The lists share no names, so their order does not matter. A name on none of them is kUnknown,
// which is distinct from kHidden.
ElementRole RoleOfElement(std::string_view name) {
  if (name == "a") return ElementRole::kLink;
  if (name == "img") return ElementRole::kPicture;
  if (IsListed(kFormatting, name)) return ElementRole::kFormatting;
  if (IsListed(kEmpty, name)) return ElementRole::kEmpty;
  if (IsListed(kPlayers, name)) return ElementRole::kPlayer;
  return IsListed(kHidden, name) ? ElementRole::kHidden : ElementRole::kUnknown;
}

bool IsVideoSite(std::string_view address) {
  const size_t host_start = address.find("//");
  if (host_start == std::string_view::npos) return false;
  std::string_view host = address.substr(host_start + 2);
  host = host.substr(0, host.find_first_of("/?#"));
  // The host must equal an entry, so a further subdomain does not count. One with a user name or a
  // port is refused as well, even if the site itself is listed.
  return host.find_first_of(" @:") == std::string_view::npos &&
         IsListed(kVideoHosts, ToLower(host));
}

std::optional<std::string> SafeAttributeValue(ElementRole role, std::string_view name,
                                              std::string_view value) {
  // The value comes back unchanged, quotes included, so escaping is left to whoever writes the
  // attribute.
  if (IsListed(kPlainAttributes, name)) return std::string(value);
  if (name == "style") return SafeStyle(value);
  if (name == "href" && role == ElementRole::kLink) {
    return SafeAddress(value, {"http://", "https://", "ftp://", "mailto:"});
  }
  // Has to stand before the general test of src, which would refuse a picture's local file or
  // embedded data. The semicolon closes the media type, so that only these four types match.
  if (name == "src" && role == ElementRole::kPicture) {
    return SafeAddress(value, {"http://", "https://", "file:///", "data:image/png;",
                               "data:image/jpeg;", "data:image/gif;", "data:image/webp;"});
  }
  if (name == "src") return SafeAddress(value, {"http://", "https://"});
  return std::nullopt;
}

}  // namespace velarion
