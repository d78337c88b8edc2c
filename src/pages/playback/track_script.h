#pragma once

#include <span>

#include "base/edition.h"
#include "pages/geo_bounds.h"
#include "pages/page_context.h"
#include "pages/personal_logo.h"
#include "pages/photo_table.h"
#include "pages/playback/map_sizing.h"
#include "pages/playback/replay_script.h"

// The scripts of the pages on which the run marker travels the track. A caller adds what its page
// needs beyond that, and hands the result to WriteReplayScript.
namespace velarion {

// The script of the track path pages, still without a sizing. In the photo layout the replay holds
// at each of the `slides`, which come from MakeSlideTable.
ReplayScript PathPageScript(const PageContext& context, const PageTrack& track,
                            const GeoBounds& bounds, const PhotoTable& slides);

struct TrackMapOptions {
  bool second_page = false;  // the full page of a pair
  std::span<const PersonalLogo> logos;
};

// How the track map page's resizeMap() sizes the map, on the first or the second page of a pair.
MapSizing TrackMapSizing(LayoutMode layout, bool second_page);

// Makes a PathPageScript into the script of the path blog page, or of the other layouts' track
// pages.
ReplayScript TrackMapPageScript(const PageContext& context, ReplayScript path_page_script,
                                const TrackMapOptions& options);

}  // namespace velarion
