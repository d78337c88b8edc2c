#pragma once

#include <filesystem>

#include "base/date_time.h"
#include "pages/album/web_album_table.h"
#include "pages/page_paths.h"
#include "pages/photo_table.h"
#include "track/track.h"

namespace velarion {

// The figures that are registered with a trip. The service has always been sent 32-bit values.
struct TripStatistics {
  float max_speed = 0;      // km/h
  float max_altitude = 0;   // metres
  float distance = 0;       // kilometres
  float average_speed = 0;  // km/h

  // All but the altitude are rounded to one decimal, ties to even.
  static TripStatistics Of(const TrackStatistics& track);

  bool operator==(const TripStatistics&) const = default;
};

// All that an upload publishes of a trip: taken from the open one, or from the resume records.
struct TripSnapshot {
  DateTime start;
  DateTime end;
  TripStatistics statistics;
  std::filesystem::path track_text;
  PagePaths pages;

  // A trip without a main page has none of these three.
  PhotoTable photos;
  int web_album_mode = 0;  // not 0: the pages show the photos of a web album
  WebAlbumPhotoTable web_album_photos;

  bool IsPhotoTrip() const { return !pages.main_page.empty(); }

  // The rows of `photos` that the pages number, from 1 in this order.
  PhotoTable NumberedPhotos() const;
};

}  // namespace velarion
