#include "upload/copies/publication.h"

#include <fmt/core.h>

#include "base/text.h"

namespace velarion {

std::string RemoteFolderUrl(const ServiceSettings& service, std::string_view user_id,
                            std::string_view folder_name) {
  return fmt::format("{}/{}//{}//", service.service_base_url, PercentEncode(user_id),
                     PercentEncode(folder_name));
}

}  // namespace velarion
