#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/geo_point.h"
#include "pages/playback/map_sizing.h"
#include "track/track.h"

namespace velarion {

enum class Replay {
  kAlongTrack,  // the run marker travels the points; the altitude box is "alt"
  kSlideShow,   // every step leaps to the next trigger; the altitude box is "alti"
  kNone,        // no timer and no read-outs
};

// The one script of all map pages, and what differs between them. The texts are JavaScript. They
// may call the head's functions, and showpos(point), showReadouts(point), placeRunMarker(latlng),
// removePhotoMarker() and stopReplay().
struct ReplayScript {
  Replay replay = Replay::kAlongTrack;
  std::span<const TrackPoint> points;  // the page's `pos`
  bool round_altitudes = true;
  bool draw_at_load = true;  // false: path() is not called, and the replay may start at once
  MapSizing sizing;

  std::string setup;         // the last statements of initialize(), before it calls path()
  std::string declarations;  // beside `pos`
  // Inside count(), after the step: they may move `x`, count in `k` and `c`, and set `interval`.
  std::string triggers;
  std::string path;       // the body of path(), which sets `draw` to 0 when it has finished
  std::string functions;  // at the end
};

// Closes the initialize() that the head left open, and every script element.
std::string WriteReplayScript(const ReplayScript& script);

// A body for path(): one coloured line for each segment. With a `centre` it then shows the play
// button and pans there.
std::string WriteTrackLines(const TrackGrid& points, std::optional<GeoPoint> centre);

}  // namespace velarion
