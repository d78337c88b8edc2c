/*
 * Feeds any bytes to the caption escaper and aborts if the result could run a script, break the
 * page around it or grow out of proportion. The plain text and script string escapers must pass
 * the same page check, and the script one gets both the raw input and the escaped caption.
 */
#include "pages/caption_escaping.h"

#include <cstdint>

#include "base/text.h"
#include "fuzz/require.h"
#include "pages/escaping.h"
#include "pages/page_markers.h"

namespace {

using velarion::Require;

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

void RequireFitForPages(std::string_view text) {
  Require(!Holds(text, "\n") && !Holds(text, "\r") && !Holds(text, "<!--"));
  // Browsers match tag names in any case, so the text is lowered first.
  Require(!Holds(velarion::ToLower(text), "</script"));
  for (const std::string_view marker : velarion::page_marker::kReserved) {
    Require(!Holds(text, marker));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string html = CaptionEscaping(input);
  Require(html.size() <= 32 * size + 2048);
  for (const char* harm : {"<script", "<svg", "<object", "<embed", "href=\"javas", "src=\"javas"}) {
    Require(!Holds(html, harm));
  }
  RequireFitForPages(html);
  RequireFitForPages(ScriptString(html));
  RequireFitForPages(ScriptString(input));
  RequireFitForPages(HtmlText(input));
  return 0;
}
