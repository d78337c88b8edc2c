#pragma once

#include <compare>
#include <string>

namespace velarion {

struct Version {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;

  std::string Text() const;  // "3.2.1.67"

  auto operator<=>(const Version&) const = default;  // NOLINT(modernize-use-nullptr)
};

Version ProgramVersion();

}  // namespace velarion
