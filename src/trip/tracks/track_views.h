#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "track/data_views.h"
#include "track/stops.h"

namespace velarion {

// What the lists of the track-only layout show of the open track. Their rows name TrackGrid rows.
struct TrackViews {
  std::vector<std::string> times;  // of every row, in the zone of its longitude
  RowRange listed;                 // the single-point list: the whole track, or one segment
  std::vector<Stop> stops;         // within `listed`
  std::vector<size_t> speeding;    // above the speed limit; none while it is off
  std::vector<Totals> segments;
  std::vector<size_t> point_list;  // every ten minutes
};

}  // namespace velarion
