/*
 * Joins the shared document start to the start page's template, which receives the map's width and
 * height and the page's bridge elements as finished text.
 */
#include "pages/start_page.h"

#include "pages/map_page_head.h"
#include "pages/page_bridge.h"
#include "pages/page_template.h"

namespace velarion {

std::string WriteStartPage(const ServiceSettings& service, PixelSize map_size) {
  return WriteDocumentStart(service, "Parvelle snapwhirl") +
         RenderTemplate("start_page.mustache",
                        {{"width", map_size.width},
                         {"height", map_size.height},
                         {"bridge", WriteBridgeElements(BridgePage::kStart)}});
}

}  // namespace velarion
