#pragma once

#include <string>

#include "pages/geo_bounds.h"
#include "pages/page_context.h"
#include "pages/photopage/page_photos.h"
#include "pages/playback/replay_script.h"

namespace velarion {

enum class PhotoPageKind {
  kTrip,        // the main, small and blog pages: the track with its photos
  kPhotosOnly,  // the same, where the track is made up from the photos and is not drawn
  kPhotoPage,   // the photos without the track
  kPda,         // small info windows, no slide show, and a map that opens on request
};

// Statements for initialize(): a marker for each photo. A track without points gets none.
std::string WritePhotoMarkerEntries(const PagePhotos& photos, const PageTrack& track);

// The slide show over those markers, still without a sizing, for WriteReplayScript.
ReplayScript PhotoScript(const PageContext& context, PhotoPageKind kind, const PagePhotos& photos,
                         const PageTrack& track, const GeoBounds& bounds);

}  // namespace velarion
