#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "upload/job/upload.h"

// What an upload's files are called on the service.
namespace velarion {

struct RemotePageNames {
  std::string map;
  std::string photo;
  std::string blog;
  std::string pda;
  std::string short_pda;
};

RemotePageNames PageNamesOf(const Upload& upload);

std::string RemoteTrackName(const Upload& upload);

// Photos are numbered from 1.
std::string RemotePhotoName(size_t number, std::string_view ending);

// The picked picture, or else the trip's first photo. Both are empty when there is neither.
std::filesystem::path ThumbnailSource(const Upload& upload);
std::string RemoteThumbnailName(const Upload& upload);

}  // namespace velarion
