#include "upload/copies/logo_controls.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "pages/escaping.h"

namespace velarion {
namespace {

constexpr std::string_view kScriptHead =
    "\r\n\r\n"
    "        function zure_control(top, html) {\r\n"
    "          var contents = document.createElement(\"div\");\r\n"
    "          contents.style.width=\"88px\";\r\n"
    "          contents.style.height=\"43px\";\r\n"
    "          contents.style.position=\"absolute\";\r\n"
    "          contents.style.right=\"8px\";\r\n"
    "          contents.style.top=top+\"px\";\r\n"
    "          contents.style.zIndex=800;\r\n"
    "          contents.innerHTML=html;\r\n"
    "          map.getDiv().appendChild(contents);\r\n"
    "        }\r\n";
constexpr int kFirstTop = 40;
constexpr int kSpacing = 70;

// True for http, https and no scheme. The browser decodes entities first, so an ampersand could
// spell any scheme.
bool IsWebLink(std::string_view link) {
  const std::string lower = ToLower(link);
  return lower.starts_with("http:") || lower.starts_with("https:") ||
         lower.find_first_of(":&") >= lower.find_first_of("/?#");
}

std::string LogoHtml(const RelatedLinkSlot& slot, const std::string& picture_address) {
  const std::string picture = fmt::format("<IMG SRC={0} ALT='{1}' TITLE='{1}' BORDER=0>",
                                          picture_address, ScriptString(HtmlAttribute(slot.hint)));
  if (!IsWebLink(slot.link)) return picture;
  return fmt::format("<A HREF={} TARGET=new>{}</A>", WebAddress(slot.link), picture);
}

}  // namespace

std::string LogoControlScript(const ServiceSettings& service, const Publication& publication) {
  if (std::ranges::all_of(publication.logos, [](auto& slot) { return slot.picture.empty(); })) {
    return {};
  }
  const std::string folder = RemoteFolderUrl(service, publication.user_id, "LOGO");
  std::string script(kScriptHead);
  int top = kFirstTop;
  for (const NumberedLogo& logo : NumberLogos(publication.logos, publication.logo_folder_count)) {
    script += fmt::format("        zure_control({}, \"{}\");\r\n", top,
                          LogoHtml(logo.slot, folder + logo.remote_name));
    top += kSpacing;
  }
  return script;
}

}  // namespace velarion
