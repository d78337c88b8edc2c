#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/album/web_album_table.h"

namespace velarion {

struct WebAlbum {
  std::string id;
  std::string title;  // with the feed's character references resolved

  bool operator==(const WebAlbum&) const = default;
};

// The feed addresses under `base` (a base address ending in "/"); account and id are
// percent-encoded.
std::string AlbumListAddress(std::string_view base, std::string_view account);
std::string AlbumPhotoFeedAddress(std::string_view base, std::string_view account,
                                  std::string_view album_id);
// The photo feed of the album that has this title; account and title are percent-encoded.
std::string NamedAlbumFeedAddress(std::string_view base, std::string_view account,
                                  std::string_view album_title);

// The albums of an album list feed, id and title from the same entry. Entries without an id are
// left out. Nothing for text that is not a well-formed feed.
std::optional<std::vector<WebAlbum>> ReadAlbumList(std::string_view feed);

// True for an absolute http or https address that can stand in a quoted attribute or script
// string as it is: no quotes, angle brackets, backslashes, blanks or control characters.
bool IsAcceptedAlbumAddress(std::string_view address);

// Fills the album columns of every row whose photo the album photo feed holds: a photo row from
// the entry's 288-pixel thumbnail, an "S-" row from its 72-pixel one. Names are compared without
// regard to ASCII case. Returns false for text that is not a well-formed feed, and then leaves
// the table as it was.
bool MatchAlbumPhotos(std::string_view feed, WebAlbumPhotoTable& table);

// True when the table has rows and every one of them has its album address.
bool IsFullyMatched(const WebAlbumPhotoTable& table);

}  // namespace velarion
