#pragma once

#include <string_view>

#include "track/track.h"

namespace velarion {

// A point for each valid RMC sentence, with the altitude of the latest GGA sentence. Whatever
// else the text holds is passed over.
TrackGrid ReadNmea(std::string_view text);

}  // namespace velarion
