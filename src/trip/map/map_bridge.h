#pragma once

#include <cstddef>

#include "trip/workspace.h"

// What the user does to the shown map from outside the page. A page that lacks the elements for
// it stays as it is.
namespace velarion {

// In the order of the map-type list.
enum class MapType { kRoadMap, kSatellite, kHybrid, kTerrain };

void ShowMapType(Workspace& workspace, MapType type);

// Opens the info window of the photo in `row`, or closes the open one when the page has no marker
// for this photo.
void ShowPhotoOnMap(Workspace& workspace, size_t row);

}  // namespace velarion
