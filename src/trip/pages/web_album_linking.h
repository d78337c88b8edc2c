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

}  // namespace velarion
