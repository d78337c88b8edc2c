#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "track/line_buffer.h"
#include "track/track.h"

namespace velarion {

using Segment = std::span<const TrackPoint>;

// What every export writes: a track with all its points, of which there is at least one.
struct ExportedTrack {
  std::string name;
  TrackGrid points;

  // Every point lies in exactly one of them.
  std::vector<Segment> Segments() const;
};

// The fields that the formats share.
LineBuffer& AddDegrees(LineBuffer& line, double degrees);  // six decimals
LineBuffer& AddMetres(LineBuffer& line, double metres);    // no zeros at the end
LineBuffer& AddIsoTime(LineBuffer& line, DateTime utc);    // "2024-05-01T08:00:00Z"
std::string IsoTime(DateTime utc);

}  // namespace velarion
