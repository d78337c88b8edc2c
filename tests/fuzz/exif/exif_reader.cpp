// Any bytes may be read as a photo, and a position that comes of them lies on Earth.

#include <cstdint>
#include <cstdlib>

#include "exif/photo_properties.h"
#include "exif/tag_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view jpeg(reinterpret_cast<const char*>(data), size);
  velarion::ParseExifTags(jpeg);
  const auto position = velarion::ParsePhotoExif(jpeg).position();
  if (position && !position->IsOnEarth()) std::abort();
  return 0;
}
