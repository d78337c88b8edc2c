#pragma once

#include <array>
#include <span>
#include <string>

namespace velarion {

struct AlbumEntry {
  std::string name;

  // Addresses as seen from the "tag" folder, already encoded.
  std::string tag_page;
  std::string picture;
};

struct AlbumFrame {
  std::string path;  // relative to the album's index
  std::string text;
};

// The list and the thumbnails that the album's index shows. Both open tag pages in its main frame.
std::array<AlbumFrame, 2> AlbumFrames(std::span<const AlbumEntry> entries);

}  // namespace velarion
