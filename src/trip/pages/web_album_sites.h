#pragma once

#include <string>
#include <string_view>

#include "trip/workspace.h"

// The web-album commands that only hand an address to the user's browser or mail program.
namespace velarion {

// The account of the named album's feed, as [File] PicasaID keeps it: "picasa_id" until one is
// stored.
std::string StoredPicasaAccount(const Workspace& workspace);
void StorePicasaAccount(Workspace& workspace, std::string_view account);

// The photo feed of the album titled `album_title`, at the web-album service.
void OpenNamedAlbumFeed(Workspace& workspace, std::string_view account,
                        std::string_view album_title);

// The photo-sharing service's public feed of the photos that `id` shared with `tags`.
void OpenFlickrFeed(Workspace& workspace, std::string_view id, std::string_view tags);

// A new mail about photo sharing, and then a file that the user picks, each in its own program.
void StartPhotoSharingMail(Workspace& workspace);

}  // namespace velarion
