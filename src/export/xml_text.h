#pragma once

#include <string>
#include <string_view>

namespace velarion {

inline constexpr std::string_view kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Fits any bytes for an element or a double-quoted attribute. What XML cannot hold at all, such
// as a control character or a file name in another code page, becomes U+FFFD.
std::string XmlText(std::string_view text);

}  // namespace velarion
