#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace velarion {

// A picture of the user's own on the map of the path blog page.
struct PersonalLogo {
  std::filesystem::path picture;  // a logo whose file does not exist is left out
  std::string link;               // without "http://"
};

using PersonalLogos = std::array<PersonalLogo, 2>;

}  // namespace velarion
