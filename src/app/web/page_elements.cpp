/*
 * Each call becomes a short script that finds the element by its id; writes go to the view's
 * RunScript, and the read goes to Evaluate for its answer.
 */
#include "app/web/page_elements.h"

#include <fmt/core.h>

#include "app/web/web_view.h"
#include "pages/escaping.h"

namespace velarion {
namespace {

std::string FindPageElement(std::string_view id) {
  return fmt::format("document.getElementById('{}')", ScriptString(id));
}

}  // namespace

// JavaScript allows no `?.` on the left of an assignment, so the element is tested with an `if`
// here.
void SetElementValue(WebView& view, std::string_view id, int value) {
  view.RunScript(fmt::format("if ({0}) {0}.value = {1}", FindPageElement(id), value));
}

void ClickElement(WebView& view, std::string_view id) {
  view.RunScript(FindPageElement(id) + "?.click()");
}

std::string ReadElementValue(WebView& view, std::string_view id) {
  return view.Evaluate(FindPageElement(id) + "?.value").toString().toStdString();
}

}  // namespace velarion
