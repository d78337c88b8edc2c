#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "exif/tag_table.h"

namespace velarion {

inline constexpr std::string_view kMakeKey = "tag00271";
inline constexpr std::string_view kModelKey = "tag00272";
inline constexpr std::string_view kDateTimeOriginalKey = "tag36867";

// The value text of the tag that `key` names, or `default_text` when the file cannot give it.
// The text comes from the photo: it may hold markup, and need not be UTF-8. Never throws.
std::string ReadExifTag(const std::filesystem::path& file, std::string_view key,
                        std::string_view default_text);

// The tags of a JPEG in memory. Only its first APP1 segment is looked at, and only the rows of
// Make, Model, ExifOffset, GPSInfo, DateTimeOriginal and the two pixel dimensions are filled.
ExifTagTable ParseExifTags(std::string_view jpeg);

}  // namespace velarion
