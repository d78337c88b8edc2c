/*
 * The macro VELARION_VERSION supplies the numbers in member order, separated by commas.
 */
#include "base/version.h"

#include <fmt/core.h>

namespace velarion {

std::string Version::Text() const {
  return fmt::format("{}.{}.{}.{}", major, minor, release, build);
}

Version ProgramVersion() { return {VELARION_VERSION}; }

}  // namespace velarion
