#include "pages/page_context.h"

#include "pages/escaping.h"

namespace velarion {

std::string PageContext::PictureBase() const { return WebAddress(service.regional_base_address); }

std::string PageContext::SiteAddress() const {
  return WebAddress(service.SiteAddress(language.IsChinese()));
}

}  // namespace velarion
