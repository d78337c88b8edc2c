#include "pages/album/album_feeds.h"

#include <algorithm>
#include <cstdint>

#include "fuzz/require.h"
#include "pages/album/album_links.h"
#include "pages/album/flickr_feed.h"

// A feed, as a hostile server might send it, and the main page that it is matched against.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const FlickrPhoto& photo : ReadFlickrFeed(input)) {
    Require(IsAcceptedAlbumAddress(photo.address) && photo.name.ends_with(".jpg"));
  }
  if (const auto albums = ReadAlbumList(input)) {
    for (const WebAlbum& album : *albums) Require(!album.id.empty());
  }

  const std::string page =
      "<title>t</title><img src='file:///p/x.jpg'> <img src='file:///p/a.jpg'> "
      "<img src='file:///p/S-a.jpg'>\n";
  WebAlbumPhotoTable table = CollectPhotoNames(page);
  Require(table.size() == 2);
  CollectPhotoNames(input);
  if (!MatchAlbumPhotos(input, table)) {
    for (const WebAlbumPhoto& photo : table) Require(photo.s288_www_url.empty());
    return 0;
  }
  for (const WebAlbumPhoto& photo : table) {
    Require(photo.s288_www_url.empty() || IsAcceptedAlbumAddress(photo.s288_www_url));
  }
  size_t replaced = 0;
  const std::string linked = LinkAlbumPhotos(page, table, kWebAlbumMark, &replaced);
  // Every address stays inside its quotes: the page keeps its count of them.
  Require(std::ranges::count(linked, '\'') == std::ranges::count(page, '\''));
  Require(std::ranges::count(linked, '<') == std::ranges::count(page, '<'));
  Require(replaced <= 2);
  return 0;
}
