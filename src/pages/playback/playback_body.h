#pragma once

#include <span>
#include <string>

#include "pages/page_context.h"
#include "pages/photo_table.h"

namespace velarion {

// The plain playback page of the map-only and the track-only layout: a bar with play, stop, the
// speed choice and the read-outs, a framed map, and the photos, if any, as thumbnails and as a
// list. Its script must be a ReplayScript.
struct PlaybackBody {
  std::string distance;               // plain text for the read-out "td", in km
  std::span<const PagePhoto> photos;  // those without a `count` or a reduced copy are left out
};

// The first page text goes to the page in the program, the second to the full page. The map-only
// layout has a single page, and the second text is empty.
struct PlaybackBodies {
  std::string first_page;
  std::string second_page;
};

// From "</head>" to the end of the page.
PlaybackBodies WritePlaybackPageBody(const PageContext& context, const PlaybackBody& body);

}  // namespace velarion
