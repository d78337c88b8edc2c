#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/version.h"

namespace velarion {

// What the service's version page says.
struct VersionPage {
  bool open = false;  // the update may be offered
  bool info = false;  // the maker's information page is to be opened
  std::optional<Version> version;
  std::vector<std::string> files;  // as listed, so not yet fit to be paths

  bool OffersUpdateOf(const Version& own) const { return open && version > own; }
};

// The tokens count wherever their letters stand. Empty when one is not followed by its value.
std::optional<VersionPage> ParseVersionPage(std::string_view reply);

}  // namespace velarion
