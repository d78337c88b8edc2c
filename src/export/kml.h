#pragma once

#include <span>
#include <string>

#include "base/geo_point.h"
#include "export/exported_track.h"

namespace velarion {

struct PhotoPlacemark {
  std::string name;
  GeoPoint position;
  std::string icon;         // the address of a small picture
  std::string description;  // HTML
};

// KML 2.2. Each segment is a timed track of its own, so that Google Earth can play it.
std::string KmlDocument(const ExportedTrack& track, std::span<const PhotoPlacemark> photos = {});

}  // namespace velarion
