#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/geo_point.h"
#include "pages/page_context.h"
#include "pages/page_template.h"
#include "pages/photo_table.h"
#include "photos/photo.h"

namespace velarion {

// How an info window shows the camera time and the zone above the comment.
enum class CaptionTime { kAboveZone, kBesideZone, kIsoBesideZone };

// The positioned photos of a trip, numbered and escaped once for all its pages.
class PagePhotos {
 public:
  // A photo that was matched to none of the track's points takes the point of the photo before it.
  PagePhotos(const PageContext& context, std::span<const Photo> photos, const PageTrack& track,
             CaptionTime caption_time);

  const PhotoTable& table() const { return table_; }

  // The same for the templates; page_photos.cpp names the values.
  const TemplateValue::Rows& rows() const { return rows_; }

 private:
  PhotoTable table_;
  TemplateValue::Rows rows_;
};

// HTML: a picture that links to `page` of the parking site, for the surroundings of `position`.
std::string ParkingLink(const PageContext& context, GeoPoint position,
                        std::string_view page = "showInformation.aspx");

}  // namespace velarion
