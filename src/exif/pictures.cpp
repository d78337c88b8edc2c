/*
 * Reads previews, scales pictures and encodes them as JPEG. ReadPreview computes the fitted size
 * first, so that PictureFile can decode at a reduced scale, and ScalePicture then brings the
 * result to exactly that size.
 */
#include "exif/pictures.h"

#include <QBuffer>
#include <QPainter>

#include "base/errors.h"
#include "exif/bicubic.h"
#include "exif/photo_error.h"
#include "exif/picture_file.h"
#include "exif/picture_fit.h"

namespace velarion {
namespace {

QImage OnWhite(const QImage& picture) {
  // Both branches give RGB32, so ResampleBicubically gets one pixel format only.
  if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  // The painter is a temporary that ends with this statement, so painting is finished before the
  // picture is returned.
  QPainter(&opaque).drawImage(opaque.rect(), picture);
  return opaque;
}

}  // namespace

QImage ReadPreview(const std::filesystem::path& file, PixelSize box) {
  try {
    const PictureFile picture(file);
    const PixelSize size = FitProportionally(picture.upright_size(), box);
    return ScalePicture(picture.Decode(size), size);
  } catch (const Error&) {
    return {};
  }
}

QImage ScalePicture(const QImage& picture, PixelSize size) {
  const QImage opaque = OnWhite(picture);
  // The picture is null when it came in null or when memory for the conversion ran out.
  if (opaque.isNull() || size.width <= 0 || size.height <= 0) return {};
  return ResampleBicubically(opaque, size);
}

std::string EncodeJpeg(const QImage& picture, int quality) {
  QBuffer buffer;
  if (!picture.save(&buffer, "JPEG", quality)) {
    throw PhotoError("The picture cannot be encoded");
  }
  return buffer.data().toStdString();
}

}  // namespace velarion
