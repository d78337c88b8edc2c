#pragma once

#include <optional>
#include <string>

#include "base/regional_formats.h"
#include "pages/page_context.h"
#include "pages/page_template.h"

namespace velarion {

// The black page of a track or a photo trip: side column, photo strip and map.
struct PageBody {
  int distance = 0;  // metres
  // Of a photo-trip page: PagePhotos::rows(). A track page has none, and other element names.
  std::optional<TemplateValue::Rows> thumbnails;
  std::string functions;  // JavaScript, at the end of the body's script
  std::string ending;     // HTML, at the end of the body
};

// From "</head>" to the end of the page. Its script must be a ReplayScript sized with a strip.
std::string WritePageBody(const PageContext& context, const PageBody& body);

// The read-out "td": kilometres to one decimal at most, as the user writes numbers.
std::string TotalDistanceText(int metres, const RegionalFormats& formats);

}  // namespace velarion
