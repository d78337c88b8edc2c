#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

#include "exif/jpeg_head.h"
#include "exif/orientation.h"

// The calls of TurboJPEG. It is twice as fast as Qt's decoder and, unlike that, tells when data is
// damaged: then these functions give nothing. A JPEG that they make has none of the metadata.
namespace velarion {

// The stored picture at 1/`shrink` of its size (1, 2, 4 or 8), in Format_RGB32. Null also for CMYK.
QImage DecodeIntactJpeg(std::string_view jpeg, const JpegFrame& frame, int shrink);

// Rearranges the compressed blocks. Empty also when an edge that moves is no whole number of them.
std::optional<std::string> TurnLosslessly(std::string_view jpeg, const JpegFrame& frame,
                                          Orientation turn);

// Decodes and encodes again at high quality. Grey stays grey and CMYK stays CMYK, so that a colour
// profile still fits.
std::optional<std::string> TurnByEncoding(std::string_view jpeg, const JpegFrame& frame,
                                          Orientation turn);

}  // namespace velarion
