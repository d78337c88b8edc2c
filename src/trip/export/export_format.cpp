/*
 * Maps an export format to its file extension and its displayed name, and lists the formats that a
 * layout offers. One table holds both facts, and the enum value is the index into it.
 */
#include "trip/export/export_format.h"

#include <array>

namespace velarion {
namespace {

struct FileType {
  std::string_view extension;
  LangKey name;  // without a key: the same in every language
};

// In the order of ExportFormat.
constexpr auto kFileTypes = std::to_array<FileType>({
    {".plt", LangKey{"Google_Maps", "lang_90064", "OziExplorer files (*.plt)"}},
    {".gps", LangKey{"Google_Maps", "lang_90065", "GPS files(*.gps)"}},
    {".txt", LangKey{"Google_Maps", "lang_90066", "Waypoint+ files(*.txt)"}},
    {".gpx", LangKey{"Google_Maps", "lang_90067", "GPS Exchange files(*.gpx)"}},
    {".txt", LangKey{"Google_Maps", "lang_90068", "NMEA0183 files(*.txt)"}},
    {".igc", LangKey{"Google_Maps", "lang_900128", "CIMA files(*.igc)"}},
    {".kmz", {.english = "Google Earth(*.kmz)"}},
    {".shp", {.english = "ShapeFile ( Point )"}},
    {".shp", {.english = "ShapeFile ( Polyline )"}},
    {".kml", {.english = "Keyhole Markup Language(*.kml)"}},
    {".xls", {.english = "Microsoft Excel files(*.xls)"}},
});

// The index is not checked, so a new format needs its row at the same position as in the enum:
// kGpx is 3 and finds the fourth row, ".gpx".
const FileType& TypeOf(ExportFormat format) { return kFileTypes[static_cast<size_t>(format)]; }

}  // namespace

std::vector<ExportFormat> ExportFormatsOf(LayoutMode layout) {
  using enum ExportFormat;
  // This layout offers KML and the trip report where the others have KMZ and the two shapefiles.
  if (layout == LayoutMode::kTrackOnly) {
    return {kOziTrack, kGps, kWaypointPlus, kGpx, kNmea, kIgc, kKml, kTripReport};
  }
  return {kOziTrack, kGps, kWaypointPlus, kGpx, kNmea, kIgc, kKmz, kShapePoints, kShapeLines};
}

std::string FormatName(ExportFormat format, const Language& language) {
  const LangKey& name = TypeOf(format).name;
  // A row without a key has nothing to look up, so its English text is used in any language.
  return name.key.empty() ? std::string(name.english) : language.LangText(name);
}

std::string_view FormatExtension(ExportFormat format) { return TypeOf(format).extension; }

}  // namespace velarion
