#pragma once

#include <string>

#include "base/pixel_size.h"
#include "net/service_settings.h"

namespace velarion {

// The blank world map. `map_size` is written into the page, whose style then lets the map fill
// the view, whatever the window's size becomes and also when a figure is not positive.
std::string WriteStartPage(const ServiceSettings& service, PixelSize map_size);

}  // namespace velarion
