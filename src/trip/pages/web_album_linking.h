#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "pages/album/album_feeds.h"
#include "trip/workspace.h"

namespace velarion {

// Step 1: the albums of `account` from the web-album service. Nothing, and no message, when
// there is no photo-trip page or no account; nothing after a message when the list cannot be had.
std::optional<std::vector<WebAlbum>> FetchWebAlbums(Workspace& workspace, std::string_view account);

// Step 3: fetches the album's photo feed, matches its photos to those of the trip's main page and,
// when every one has its album copy, points the main page and the photo page at the album and
// opens the main page in the browser. Tells the user the outcome; `status` hears the progress.
// The pages are left as they were unless something in them was replaced.
void LinkWebAlbum(Workspace& workspace, std::string_view account, std::string_view album_id,
                  const std::function<void(std::string_view)>& status);

struct WebAlbumStepRequest {
  bool flickr_mode = false;  // the page's photo names keep their leading blanks
};

// Starts the trip's web-album table afresh with the photos that the main page refers to, and
// stores the page's folder as [File] HtmlPhotoPath. Without a main page, or with one that cannot
// be read, the table is left empty.
void CollectWebAlbumPhotos(Workspace& workspace, const WebAlbumStepRequest& request);

// Asks for a saved public photo feed of the photo-sharing service and gives the photos of the
// table the addresses that it has for them. Throws FileError when the file cannot be read.
void MatchFlickrFeedFile(Workspace& workspace);

// Points the main page and the photo page at the album addresses of the table, and tells the user
// the outcome; once something was replaced, the trip is linked and its main page opens in the
// browser. Nothing is replaced without a main page. Throws FileError, and then has changed
// neither page.
void PointPagesAtWebAlbum(Workspace& workspace, const WebAlbumStepRequest& request);

// Gives the blog and PDA copies beside the main page the album addresses of the table again.
// Nothing happens without a main page.
void RelinkAlbumCopies(Workspace& workspace);

}  // namespace velarion
