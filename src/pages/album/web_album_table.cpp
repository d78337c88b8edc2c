#include "pages/album/web_album_table.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/text.h"

namespace velarion {

std::string ReferencedPhotoName(std::string_view address, LeadingBlanks blanks) {
  address.remove_prefix(address.find_last_of("/\\") + 1);
  std::string name = PercentDecode(ReplaceAll(address, "&#39;", "'"));
  if (blanks == LeadingBlanks::kRemoved) name.erase(0, name.find_first_not_of(' '));
  return name;
}

WebAlbumPhotoTable CollectPhotoNames(std::string_view page, LeadingBlanks blanks) {
  WebAlbumPhotoTable table;
  const std::string lower = ToLower(page);
  std::set<std::string> collected;
  bool armed = false;
  // The address is bounded by its opening quote, which lies on the same line. The last quote or
  // line end is followed along, so that the page is read once.
  size_t quote = std::string_view::npos;
  size_t scanned = 0;
  for (size_t end = lower.find("jpg'"); end != std::string::npos;
       end = lower.find("jpg'", end + 1)) {
    for (; scanned < end; ++scanned) {
      if (page[scanned] == '\'' || page[scanned] == '\n') quote = scanned;
    }
    if (end == 0 || page[end - 1] != '.') continue;
    if (!std::exchange(armed, true)) continue;
    if (quote == std::string_view::npos || page[quote] != '\'') continue;
    const std::string_view address = page.substr(quote + 1, end + 3 - quote - 1);
    if (!address.starts_with("file:")) continue;  // only local photos can be replaced
    const std::string name = ReferencedPhotoName(address, blanks);
    if (name == "parking.jpg") continue;
    if (collected.insert(name).second) table.push_back({.photo_name = name});
  }
  return table;
}

const WebAlbumPhoto* FindAlbumPhoto(const WebAlbumPhotoTable& table, std::string_view photo_name) {
  const auto row = std::ranges::find_if(table, [&](const WebAlbumPhoto& photo) {
    return photo.photo_name == photo_name && !photo.s288_www_url.empty();
  });
  return row == table.end() ? nullptr : &*row;
}

}  // namespace velarion
