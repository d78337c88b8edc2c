/*
 * Decodes a picture, scales it to one of two fixed sizes and encodes it as a JPEG, turning a
 * PhotoError into an Error.
 */
#include "upload/job/trip_thumbnail.h"

#include <fmt/core.h>

#include "exif/photo_error.h"
#include "exif/picture_file.h"
#include "exif/pictures.h"

namespace velarion {

std::string MakeTripThumbnail(const std::filesystem::path& picture) {
  constexpr int kQuality = 90;
  try {
    const PictureFile source(picture);
    const PixelSize upright = source.upright_size();
    // A square picture counts as wide: 400 x 400 becomes 180 x 150.
    const PixelSize size{upright.width < upright.height ? 125 : 180, 150};
    return EncodeJpeg(ScalePicture(source.Decode(size), size), kQuality);
  } catch (const PhotoError& error) {
    throw Error(fmt::format("Cannot read {}: {}", picture.native(), error.what()));
  }
}

}  // namespace velarion
