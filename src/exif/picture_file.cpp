/*
 * Loads a picture file and decodes it upright, at a reduced scale where the needed size allows.
 * The constructor settles size and orientation from the JPEG head, or takes the size from Qt for
 * other content, and refuses an oversized picture before any pixels are decoded. Decode tries the
 * JPEG decoder first, falls back to Qt, and applies the orientation last.
 */
#include "exif/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "exif/photo_error.h"
#include "exif/turbo_jpeg.h"

namespace velarion {
namespace {

constexpr int64_t kMostPixels = 300'000'000;

[[noreturn]] void FailAsUndecodable() { throw PhotoError("The picture cannot be decoded"); }

// Reads from bytes that it does not own. The format is told by the content.
struct MemoryReader {
  explicit MemoryReader(std::string_view bytes) {
    buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    reader.setDevice(&buffer);
    // PictureFile applies the orientation itself; if Qt did so too, the picture would be turned
    // twice.
    reader.setAutoTransform(false);
  }

  // Stands before the reader, so that it is destroyed after the reader that uses it as its device.
  QBuffer buffer;
  QImageReader reader;
};

}  // namespace

PictureFile::PictureFile(const std::filesystem::path& file) : bytes_(ReadFile(file)) {
  const JpegHead head = ParseJpegHead(bytes_);
  if (head.state == JpegHead::State::kComplete) {
    frame_ = head.frame;
    stored_size_ = head.frame->size;
    orientation_ = Orientation::Of(head);
  } else {
    const QSize size = MemoryReader(bytes_).reader.size();
    if (size.isEmpty()) FailAsUndecodable();
    stored_size_ = {size.width(), size.height()};
  }
  RefuseOversizedPicture(stored_size_);
}

QImage PictureFile::Decode(PixelSize needed) const {
  const int shrink = frame_ ? ShrinkFor(needed) : 1;
  QImage picture = frame_ ? DecodeIntactJpeg(bytes_, *frame_, shrink) : QImage();
  // Null stands both for content that is no JPEG and for a JPEG that the first decoder gave up.
  if (picture.isNull()) picture = DecodeWithQt(shrink);
  if (picture.isNull()) FailAsUndecodable();
  return orientation_.Apply(std::move(picture));
}

int PictureFile::ShrinkFor(PixelSize needed) const {
  // `needed` is an upright size, so it is compared with the upright picture. For 4000x3000 and a
  // needed 639x479, an eighth gives 500x375, which is too small, and a quarter gives 1000x750, so
  // the result is 4.
  const PixelSize size = upright_size();
  int shrink = 8;
  while (shrink > 1 && !needed.FitsInto({size.width / shrink, size.height / shrink})) shrink /= 2;
  return shrink;
}

// Qt knows CMYK and the other formats, and shows what is left of a damaged JPEG.
QImage PictureFile::DecodeWithQt(int shrink) const {
  MemoryReader memory(bytes_);
  if (shrink > 1) {
    // Qt decodes the picture as stored, so the scaled size is not the upright one.
    memory.reader.setScaledSize({stored_size_.width / shrink, stored_size_.height / shrink});
  }
  return memory.reader.read();
}

void RefuseOversizedPicture(PixelSize size) {
  // The product is formed in 64 bits: 50000x50000 would overflow an int.
  if (int64_t{size.width} * size.height > kMostPixels) throw PhotoError("The picture is too large");
}

}  // namespace velarion
