#include "exif/picture_file.h"

#include <QBuffer>
#include <QImageReader>

#include "base/files.h"
#include "exif/jpeg_head.h"
#include "exif/photo_error.h"

namespace velarion {
namespace {

constexpr int64_t kMostPixels = 300'000'000;

[[noreturn]] void FailAsUndecodable() { throw PhotoError("The picture cannot be decoded"); }

// Reads from bytes that it does not own. The format is told by the content.
struct MemoryReader {
  explicit MemoryReader(std::string_view bytes) {
    buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    reader.setDevice(&buffer);
    reader.setAutoTransform(false);
  }

  QBuffer buffer;
  QImageReader reader;
};

}  // namespace

PictureFile::PictureFile(const std::filesystem::path& file) : bytes_(ReadFile(file)) {
  const JpegHead head = ParseJpegHead(bytes_);
  is_jpeg_ = head.state == JpegHead::State::kComplete;
  if (is_jpeg_) {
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
  MemoryReader memory(bytes_);
  for (int shrink = is_jpeg_ ? 8 : 1; shrink > 1; shrink /= 2) {
    const PixelSize shrunk = {stored_size_.width / shrink, stored_size_.height / shrink};
    if (needed.FitsInto(orientation_.Apply(shrunk))) {
      memory.reader.setScaledSize({shrunk.width, shrunk.height});
      break;
    }
  }
  QImage picture = memory.reader.read();
  if (picture.isNull()) FailAsUndecodable();
  return orientation_.Apply(std::move(picture));
}

void RefuseOversizedPicture(PixelSize size) {
  if (int64_t{size.width} * size.height > kMostPixels) throw PhotoError("The picture is too large");
}

}  // namespace velarion
