#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>

#include "base/date_time.h"
#include "base/regional_formats.h"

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

// Writes "index.htm", the frames around tag/photoList.htm and tag/photoAlbum.htm, into the photo
// folder and returns its path. Throws FileError.
std::filesystem::path WriteAlbumIndex(const std::filesystem::path& photo_folder, DateTime now,
                                      const RegionalFormats& formats);

}  // namespace velarion
