#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "base/pixel_size.h"

namespace velarion {

// The three reduced copies of a photo.
struct PhotoCopySet {
  std::filesystem::path reduced;
  std::filesystem::path small;
  std::filesystem::path pda;
  PixelSize reduced_size;

  std::array<std::filesystem::path, 3> files() const { return {reduced, small, pda}; }

  // The copies that go by `name`, whether they exist or not.
  static PhotoCopySet Named(const std::filesystem::path& folder, const std::string& name) {
    return {folder / name, folder / ("S-" + name), folder / ("P-" + name), {}};
  }
};

}  // namespace velarion
