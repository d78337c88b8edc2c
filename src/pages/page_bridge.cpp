#include "pages/page_bridge.h"

#include "pages/page_template.h"

namespace velarion {

std::string WriteBridgeFunctions(const PageContext& context, BridgePage page) {
  return RenderTemplate("bridge_functions.mustache", {{"pictures", context.PictureBase()},
                                                      {"photos", page == BridgePage::kPhotoTrip}});
}

std::string WriteBridgeElements(BridgePage page) {
  const TemplateValue::Rows map_types = {
      {{"id", "NORMAL"}, {"type", "ROADMAP"}, {"label", "地圖模式"}},
      {{"id", "SATELLITE"}, {"type", "SATELLITE"}, {"label", "衛星模式"}},
      {{"id", "HYBRID"}, {"type", "HYBRID"}, {"label", "混和模式"}},
      {{"id", "PHYSICAL"}, {"type", "TERRAIN"}, {"label", "地形模式"}},
  };
  return RenderTemplate("bridge_elements.mustache", {{"map_types", map_types},
                                                     {"start", page == BridgePage::kStart},
                                                     {"photos", page == BridgePage::kPhotoTrip}});
}

}  // namespace velarion
