#pragma once

#include <QImage>
#include <filesystem>
#include <optional>
#include <string>

#include "base/pixel_size.h"
#include "exif/jpeg_head.h"
#include "exif/orientation.h"

namespace velarion {

// A picture file in memory, ready to be decoded. Throws FileError and PhotoError.
class PictureFile {
 public:
  explicit PictureFile(const std::filesystem::path& file);

  PixelSize upright_size() const { return orientation_.Apply(stored_size_); }

  // Upright. A JPEG is shrunk by the decoder, which saves most of its work, but not below `needed`.
  QImage Decode(PixelSize needed) const;

 private:
  int ShrinkFor(PixelSize needed) const;
  QImage DecodeWithQt(int shrink) const;

  std::string bytes_;
  PixelSize stored_size_;
  Orientation orientation_;
  std::optional<JpegFrame> frame_;  // of a JPEG
};

// Throws PhotoError for a size beyond every camera's: a small file can claim gigabytes.
void RefuseOversizedPicture(PixelSize size);

}  // namespace velarion
