#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/geo_point.h"
#include "base/pixel_size.h"
#include "net/service_settings.h"
#include "pages/geo_bounds.h"
#include "pages/page_context.h"
#include "pages/page_template.h"
#include "photos/photo.h"

namespace velarion {

// From the document type to the element that loads the map API. `title` is plain text.
std::string WriteDocumentStart(const ServiceSettings& service, std::string_view title);

struct MapPageHead {
  std::string title;  // plain text
  GeoBounds bounds;   // what the map is fitted to
  std::optional<GeoPoint> run_marker;
  std::span<const Photo> photos;  // each positioned one gets a variable, named after its row
};

// A row for each positioned photo, with the number of its variable: its row, counted from 1.
TemplateValue::Rows PhotoVariables(std::span<const Photo> photos);

// The head of a page that shows the whole track, with the run marker on its first point. After an
// edit of the photo list, the photos with a borrowed position are kept in view as well.
MapPageHead HeadOfTrack(std::string title, const PageTrack& track, std::span<const Photo> photos,
                        bool photo_list_edited);

// Leaves the script element and initialize() open, with `map` made. Defines createMarker(latlng,
// index, data), and openInfo(marker, html, maxWidth) and closeInfo() for the page's one info
// window.
std::string WriteMapPageHead(const PageContext& context, const MapPageHead& head);

// Ends a page whose head and markers need nothing more: closes initialize(), which runs once the
// page has loaded, and gives the map its size. In the photo layout that is the map browser's
// (`map_browser`) less a margin, in the others the program's screen less the track group.
std::string WriteMapPageTail(const PageContext& context, PixelSize map_browser);

}  // namespace velarion
