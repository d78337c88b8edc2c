#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace velarion {

// What a track point says of the photo that was tied to it by hand. Matching makes no links.
struct PhotoLink {
  std::string file_name;
  std::optional<size_t> photo_row;
  std::string photo_name;
  std::string description;

  bool operator==(const PhotoLink&) const = default;
};

// By row of the TrackGrid.
using PhotoLinks = std::map<size_t, PhotoLink>;

}  // namespace velarion
