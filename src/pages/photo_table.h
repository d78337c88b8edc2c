#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "base/pixel_size.h"
#include "exif/photo_copy_set.h"
#include "photos/photo.h"

namespace velarion {

// A photo as the pages were written with it. Later edits of the photo list leave it alone.
struct PagePhoto {
  size_t photo_row = 0;         // in the PhotoGrid
  std::optional<size_t> count;  // its point in the page's track; readers skip a row without one
  std::string photo_name;       // the file name
  PhotoCopySet copies;          // plain paths
  std::optional<PixelSize> size;
  GeoPoint position;
  DateTime camera_time;
  std::string description;      // safe HTML: position, time, comment and parking link
  std::string new_description;  // safe HTML: the comment alone
};

// The positioned photos, in the order in which the pages number them.
using PhotoTable = std::vector<PagePhoto>;

// The table as far as it is copied from the photos: still without the two descriptions.
PhotoTable PositionedPhotos(std::span<const Photo> photos);

}  // namespace velarion
