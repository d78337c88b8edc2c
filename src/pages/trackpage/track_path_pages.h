#pragma once

#include <string>

#include "pages/map_page_head.h"
#include "pages/page_context.h"
#include "pages/photo_table.h"

namespace velarion {

// The two pages of a track without photos.
struct TrackPathPages {
  std::string small_page;  // for the program's map browser
  std::string full_page;   // for the user's browser, and for publication
};

// The replay holds at each of the `slides`, which come from MakeSlideTable.
TrackPathPages RenderTrackPathPages(const PageContext& context, const MapPageHead& head,
                                    const PageTrack& track, const PhotoTable& slides);

}  // namespace velarion
