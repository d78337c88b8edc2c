#pragma once

#include <string>
#include <string_view>

#include "net/service_settings.h"
#include "pages/album/web_album_table.h"
#include "upload/account/logo_slots.h"

namespace velarion {

// The three sizes of a photo are published under its number, from 1, and one of these.
inline constexpr std::string_view kReducedPhotoEnding = ".JPG";
inline constexpr std::string_view kSmallPhotoEnding = "-1.JPG";
inline constexpr std::string_view kPdaPhotoEnding = "-2.JPG";

// Where and how a trip is published.
struct Publication {
  std::string user_id;
  std::string folder_name;  // the trip's folder, in the account's
  std::string headline;
  bool chinese = false;  // tells which of the two sites the pages link to
  LogoSlots logos;
  int logo_folder_count = 0;
  WebAlbumPhotoTable web_album_photos;
};

// The address of a folder in an account's own: "http://host//user//folder//".
std::string RemoteFolderUrl(const ServiceSettings& service, std::string_view user_id,
                            std::string_view folder_name);

}  // namespace velarion
