#pragma once

#include <span>

#include "pages/page_context.h"
#include "pages/playback/replay_script.h"
#include "photos/photo.h"
#include "track/stops.h"
#include "track/track.h"

namespace velarion {

struct SegmentScript {
  RowRange rows;                // of the track
  std::span<const Stop> stops;  // those within the segment; the replay holds at each
  std::span<const Photo> photos;
  bool second_page = false;  // the full page of the pair
};

// The script of a segment's page: the segment is drawn a piece at a time, and the replay travels
// it alone. Once it is drawn the replay starts by itself when photos are open.
ReplayScript SegmentPageScript(const PageContext& context, const PageTrack& track,
                               const SegmentScript& segment);

}  // namespace velarion
