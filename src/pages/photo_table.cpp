#include "pages/photo_table.h"

namespace velarion {

PhotoTable PositionedPhotos(std::span<const Photo> photos) {
  PhotoTable table;
  for (size_t row = 0; row < photos.size(); ++row) {
    const Photo& photo = photos[row];
    if (!photo.position) continue;
    table.push_back({.photo_row = row,
                     .count = photo.point_row,
                     .photo_name = photo.file.filename(),
                     .copies = photo.copies.value_or(PhotoCopySet()),
                     .size = photo.size,
                     .position = *photo.position,
                     .camera_time = photo.camera_time});
  }
  return table;
}

}  // namespace velarion
