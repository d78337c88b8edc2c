#pragma once

#include <span>
#include <string>

#include "pages/map_page_head.h"
#include "pages/page_context.h"
#include "pages/personal_logo.h"
#include "pages/photo_table.h"
#include "pages/photopage/photo_trip_pages.h"
#include "track/stops.h"

// The pages that are written only to be published: the trip as it stands in a blog, and on a small
// screen.
namespace velarion {

struct BlogPage {
  std::string text;
  PhotoTable photo_table;  // the photos as the page numbers them
};

// The slide show under a play button, and the photos in a column below it.
BlogPage RenderBlogPage(const PageContext& context, const PhotoTrip& trip);

// A list of the photos, below a map that opens on request.
std::string RenderPdaPage(const PageContext& context, const PhotoTrip& trip);

// The blog page of a trip that has no photo pages. In the photo layout the replay holds at each of
// the `slides`, in the track-only layout at each of the `stops`.
std::string RenderPathBlogPage(const PageContext& context, const MapPageHead& head,
                               const PageTrack& track, const PhotoTable& slides,
                               std::span<const Stop> stops, std::span<const PersonalLogo> logos);

}  // namespace velarion
