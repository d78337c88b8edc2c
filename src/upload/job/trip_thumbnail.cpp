#include "upload/job/trip_thumbnail.h"

#include <fmt/core.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "base/errors.h"
#include "base/files.h"

namespace velarion {

std::string MakeTripThumbnail(const std::filesystem::path& picture) {
  QByteArray source = QByteArray::fromStdString(ReadFile(picture));
  QBuffer in(&source);
  QImageReader reader(&in, "jpeg");
  reader.setScaledSize({reader.size().width() < reader.size().height() ? 125 : 180, 150});
  QBuffer out;
  if (!reader.read().convertToFormat(QImage::Format_RGB32).save(&out, "jpeg", 90)) {
    throw Error(fmt::format("Cannot read {}", picture.native()));
  }
  return out.data().toStdString();
}

}  // namespace velarion
