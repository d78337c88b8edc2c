#pragma once

#include <QImage>
#include <filesystem>
#include <string>

#include "base/pixel_size.h"

// Pictures are read upright, scaled by the decoder, and may be in any format that Qt knows. Any
// thread may call these functions.
namespace velarion {

// Fitted into `box` and never enlarged. Null when the file cannot be read or decoded.
QImage ReadPreview(const std::filesystem::path& file, PixelSize box);

// Stretched to exactly `size`, bicubically. What is transparent becomes white.
QImage ScalePicture(const QImage& picture, PixelSize size);

// A JPEG without tags. Throws PhotoError.
std::string EncodeJpeg(const QImage& picture, int quality = 85);

}  // namespace velarion
