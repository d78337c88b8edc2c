#pragma once

#include <filesystem>

namespace velarion {

// The pages written for the open trip. An empty path means that there is no such page.
struct PagePaths {
  std::filesystem::path track_page;
  std::filesystem::path track_small_page;  // the one shown in the program
  std::filesystem::path path_blog_page;

  std::filesystem::path main_page;
  std::filesystem::path small_page;  // the one shown in the program
  std::filesystem::path photo_page;
  std::filesystem::path blog_page;
  std::filesystem::path pda_page;
};

}  // namespace velarion
