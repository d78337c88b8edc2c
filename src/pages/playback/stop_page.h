#pragma once

#include <string>
#include <vector>

#include "base/pixel_size.h"
#include "pages/page_context.h"
#include "track/stops.h"
#include "track/track.h"

// The stop page: the places where the track stayed, on the older names of the map interface.
namespace velarion {

// The runs of points that begin at a point after the first and stay within 50 m summed over their
// steps until the point that reaches 50 m, and whose summed steps last more than 300 seconds. A
// run that is still within 50 m at the second-to-last point ends the search. Each stop's `time`
// is the seconds summed over its steps, the first one's step included.
std::vector<Stop> FindStopPageStops(const TrackGrid& points);

struct StopPageMap {
  int control = 1;  // 0 the small map control, 1 the large one, else the zoom control alone
  bool overview = false;
  bool type_control = true;
  PixelSize size;  // of the map browser that shows the page
};

// The whole page, centred on the mean of the points, which must not be empty.
std::string WriteStopPage(const PageContext& context, const PageTrack& track,
                          const StopPageMap& map);

}  // namespace velarion
