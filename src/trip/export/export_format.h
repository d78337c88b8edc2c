#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/edition.h"
#include "base/language.h"

namespace velarion {

enum class ExportFormat {
  kOziTrack,
  kGps,  // the GGA and RMC sentences
  kWaypointPlus,
  kGpx,
  kNmea,
  kIgc,
  kKmz,
  kShapePoints,
  kShapeLines,
  kKml,
  kTripReport,
};

// The items of the layout's "Convert To File" list, in order.
std::vector<ExportFormat> ExportFormatsOf(LayoutMode layout);

std::string FormatName(ExportFormat format, const Language& language);
std::string_view FormatExtension(ExportFormat format);  // with its dot

}  // namespace velarion
