#pragma once

#include <span>
#include <string>

#include "pages/page_context.h"
#include "pages/photo_table.h"
#include "photos/photo.h"

// The photos of a track page: the replay holds for five seconds at the point of each.
namespace velarion {

// A row for every positioned photo, with the reduced copy alone and without `new_description`. A
// photo that was matched to no point has no `count`, and gets no slide.
PhotoTable MakeSlideTable(const PageContext& context, std::span<const Photo> photos);

// The photos' variables and texts. With `slide_box`, also stand-ins for the elements that the
// triggers fill and that no page has.
std::string WriteSlideDeclarations(const PhotoTable& slides, bool slide_box);

// Triggers for a ReplayScript.
std::string WritePhotoSlides(const PhotoTable& slides);

}  // namespace velarion
