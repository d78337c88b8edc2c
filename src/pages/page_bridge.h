#pragma once

#include <string>

#include "pages/page_context.h"

// The hidden elements through which the program drives the page that it shows.
namespace velarion {

enum class BridgePage { kStart, kTrack, kPhotoTrip };

// The script functions that the elements of a track or photo-trip page run.
std::string WriteBridgeFunctions(const PageContext& context, BridgePage page);

std::string WriteBridgeElements(BridgePage page);

}  // namespace velarion
