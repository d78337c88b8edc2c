#pragma once

#include <filesystem>
#include <string>

namespace velarion {

// The whole picture as a JPEG of 180 x 150, or 125 x 150 when it is higher than wide. Throws an
// Error that names the file when it cannot be read.
std::string MakeTripThumbnail(const std::filesystem::path& picture);

}  // namespace velarion
