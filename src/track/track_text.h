#pragma once

#include <string>

#include "base/file_replacement.h"
#include "base/jobs.h"
#include "base/regional_formats.h"
#include "track/decoder.h"
#include "track/track.h"

namespace velarion {

// Six decimals. All that is not north or east has a minus sign, so 0 is "-0.000000".
std::string CoordinateText(double degrees);

// The TrackTextFile, a line for each point: date, time (UTC), latitude, longitude, altitude,
// speed, tag.
std::string TrackText(const TrackGrid& points, const RegionalFormats& formats);

// The point CSV: a heading, and every accepted point.
void WritePointCsv(const DecodedTrack& track, const RegionalFormats& formats, FileReplacement& out,
                   Progress& progress);

}  // namespace velarion
