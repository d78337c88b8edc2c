#include "pages/album/web_album_table.h"

#include <algorithm>

#include "base/text.h"

namespace velarion {

std::string ReferencedPhotoName(std::string_view address) {
  address.remove_prefix(address.find_last_of("/\\") + 1);
  std::string name = PercentDecode(ReplaceAll(address, "&#39;", "'"));
  return name.erase(0, name.find_first_not_of(' '));
}

const WebAlbumPhoto* FindAlbumPhoto(const WebAlbumPhotoTable& table, std::string_view photo_name) {
  const auto row = std::ranges::find_if(table, [&](const WebAlbumPhoto& photo) {
    return photo.photo_name == photo_name && !photo.s288_www_url.empty();
  });
  return row == table.end() ? nullptr : &*row;
}

}  // namespace velarion
