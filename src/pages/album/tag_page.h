#pragma once

#include <filesystem>
#include <string>

#include "base/language.h"
#include "base/regional_formats.h"
#include "photos/camera_time_offset.h"
#include "photos/photo.h"

// A tag page shows one photo with its data. It is also the only lasting store of the photo's
// comment, icon class and hand-set position, so its layout is fixed to the blank: see
// tag_page_reader.h.
namespace velarion {

struct TagPageContext {
  const Language& language;
  const RegionalFormats& formats;
  std::string zone_label;          // shown for a photo without a longitude
  CameraTimeOffset camera_offset;  // takes the photos' capture times to UTC
  std::string aerial_map_address;  // ends in "/"
};

// How a tag page refers to its photo: the path as it is, but for what would end the attribute or
// mean something in an address.
std::string PathAddress(const std::filesystem::path& file);

// "tag/IMG_0012.htm" in the folder of "IMG_0012.JPG".
std::filesystem::path TagPagePath(const std::filesystem::path& photo);

// Writes the photo's tag page and returns its path; the folder must exist. Throws FileError, and
// then leaves an older page as it was. Any thread may call it.
std::filesystem::path WriteAlbumPhotoPages(const Photo& photo, const TagPageContext& context);

}  // namespace velarion
