#pragma once

#include <string>

#include "base/language.h"
#include "export/exported_track.h"
#include "track/stops.h"

namespace velarion {

// The track's totals, segments and stops as three sheets of an XML spreadsheet. Times are UTC.
std::string TripReport(const ExportedTrack& track, const StopLimits& stop_limits,
                       const Language& language);

}  // namespace velarion
