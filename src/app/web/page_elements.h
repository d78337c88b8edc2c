#pragma once

#include <string>
#include <string_view>

// The elements of the page that a view shows, by their ids. The calls take effect in their order,
// and only a read waits. An element that the page lacks is passed over, and reads as empty.
namespace velarion {

class WebView;

void SetElementValue(WebView& view, std::string_view id, int value);
void ClickElement(WebView& view, std::string_view id);
std::string ReadElementValue(WebView& view, std::string_view id);

}  // namespace velarion
