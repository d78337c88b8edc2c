#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "exif/bytes.h"
#include "exif/jpeg_head.h"

// Cameras attach previews, depth maps and gain maps behind a photo's picture, and find them again
// by their distance from some place in the head.
namespace velarion {

// A 32-bit number in the file that holds target - base. All three are offsets in the file.
struct StoredDistance {
  size_t cell = 0;
  ByteOrder order = ByteOrder::kLittleEndian;
  size_t base = 0;
  size_t target = 0;
  bool shared = false;  // the cell also belongs to another tag, which may not change
};

// Those in the index of a multi-picture file, and the preview pointers of the maker note.
std::vector<StoredDistance> FindPointersToAttachedPictures(std::string_view jpeg,
                                                           const JpegHead& head);

// The length that the index of a multi-picture file gives for the photo itself.
std::optional<StoredDistance> FindIndexedLength(std::string_view jpeg, const JpegHead& head);

}  // namespace velarion
