#pragma once

#include <QImage>

#include "base/pixel_size.h"

namespace velarion {

// Both pictures are in Format_RGB32, and neither is empty. Qt itself only averages or interpolates
// linearly, which leaves a photo soft.
QImage ResampleBicubically(const QImage& source, PixelSize size);

}  // namespace velarion
