#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pages/album/web_album_table.h"

namespace velarion {

// The public photo feed of the photos that `id` shared with `tags`, under `base` (a base address
// ending in "/"); id and tags are percent-encoded.
std::string FlickrFeedAddress(std::string_view base, std::string_view id, std::string_view tags);

struct FlickrPhoto {
  std::string name;     // the entry's title and ".jpg"
  std::string address;  // an accepted album address (IsAcceptedAlbumAddress)

  bool operator==(const FlickrPhoto&) const = default;
};

// The photos of a saved public photo feed, in its order. An entry runs from one "<ent" to the
// next. Its title, with the feed's character references resolved, names the photo; the first
// text "jpg" after the title ends the photo's address, which starts after the nearest ";" before
// it (the end of the quote in the entry's escaped markup). An entry that has no such title or
// address, or whose address is not accepted, is left out. Each entry is searched on its own.
std::vector<FlickrPhoto> ReadFlickrFeed(std::string_view feed);

// Gives the first row of each photo of the feed, by name without regard to ASCII case, the photo's
// address; the other columns stay empty. Returns how many photos of the feed found a row.
size_t MatchFlickrPhotos(std::string_view feed, WebAlbumPhotoTable& table);

}  // namespace velarion
