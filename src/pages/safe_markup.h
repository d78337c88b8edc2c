#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a comment may hold. Whatever these lists do not name is taken to be harmful. Names are in
// lower case.
namespace velarion {

enum class ElementRole {
  kUnknown,     // only its content is kept
  kHidden,      // its content is not text to be read: a script, a style sheet
  kFormatting,  // kept, with its content
  kEmpty,       // kept; it has no content
  kLink,
  kPicture,
  kPlayer,  // shows a page or a plug-in from elsewhere
};

ElementRole RoleOfElement(std::string_view name);

// True for the address of a video site's own player, which keeps its site's origin; compared by
// the host alone, so "www.youtube.com.example" and "www.youtube.com@example" are none.
bool IsVideoSite(std::string_view address);

// The value that an attribute of such an element keeps, not yet escaped; none when it goes.
std::optional<std::string> SafeAttributeValue(ElementRole role, std::string_view name,
                                              std::string_view value);

}  // namespace velarion
