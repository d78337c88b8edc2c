#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exif/jpeg_head.h"
#include "exif/orientation.h"

// Both give a JPEG of the picture alone, without the photo's metadata.
namespace velarion {

// Rearranges the compressed blocks. Empty when an edge that moves is no whole number of blocks, or
// the data is damaged.
std::optional<std::string> TurnLosslessly(std::string_view jpeg, const JpegFrame& frame,
                                          Orientation turn);

// Decodes and encodes again at high quality; grey stays grey and CMYK stays CMYK, so that a colour
// profile still fits. Throws PhotoError for damaged data, whose rest would be lost for good.
std::string TurnByEncoding(std::string_view jpeg, const JpegFrame& frame, Orientation turn);

}  // namespace velarion
