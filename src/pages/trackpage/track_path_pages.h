#pragma once

#include <string>

#include "base/jobs.h"
#include "pages/map_page_head.h"
#include "pages/page_context.h"
#include "pages/photo_table.h"
#include "pages/trackpage/list_markers.h"

namespace velarion {

// The two pages of a track without photos. The map-only layout has the full page alone, and shows
// it in the program.
struct TrackPathPages {
  std::string small_page;  // for the program's map browser
  std::string full_page;   // for the user's browser, and for publication
};

// In the photo layout the replay holds at each of the `slides`, which come from MakeSlideTable;
// the other layouts show them beside the map. The track-only layout marks the lists' points, and
// its replay holds at each stop; `progress` runs while its speeding points are marked.
TrackPathPages RenderTrackPathPages(const PageContext& context, const MapPageHead& head,
                                    const PageTrack& track, const PhotoTable& slides,
                                    const TrackListMarks& marks = {}, Progress* progress = nullptr);

}  // namespace velarion
