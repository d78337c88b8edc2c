#pragma once

#include <span>
#include <string>

#include "pages/page_context.h"
#include "pages/photo_table.h"
#include "photos/photo.h"

namespace velarion {

struct PhotoTrip {
  std::string title;
  PageTrack track;
  std::span<const Photo> photos;
  bool photos_only = false;  // the track is made up from the photos
  bool photo_list_edited = false;
  bool use_photo_time_zone = false;
};

struct PhotoTripPages {
  std::string main_page;   // for the user's browser and for publication, with the gallery
  std::string small_page;  // for the program's map browser, with the bridge
  std::string photo_page;  // as the main page, but fitted to the photos and without the track
  PhotoTable photo_table;  // a photo's row is its number on all three
};

PhotoTripPages RenderPhotoTripPages(const PageContext& context, const PhotoTrip& trip);

}  // namespace velarion
