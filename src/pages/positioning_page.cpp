/*
 * Joins the common document start, with the page's title, to a fixed template that needs no
 * values.
 */
#include "pages/positioning_page.h"

#include "pages/map_page_head.h"
#include "pages/page_template.h"

namespace velarion {

std::string WritePositioningPage(const ServiceSettings& service) {
  return WriteDocumentStart(service, "TRPV Search Location") +
         RenderTemplate("positioning_page.mustache");
}

}  // namespace velarion
