#pragma once

#include <string>

#include "net/service_settings.h"

namespace velarion {

// The map of the positioning dialog. A click or an address search puts a place into the page's
// fields "txtLat" and "txtLng".
std::string WritePositioningPage(const ServiceSettings& service);

}  // namespace velarion
