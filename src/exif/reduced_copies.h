#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/errors.h"
#include "base/pixel_size.h"
#include "exif/photo_copy_set.h"

namespace velarion {

// How the reduced copy is fitted into its box: see picture_fit.h.
enum class CopyFit { kProportional, kStepped /* after a turn */ };

struct CopyRequest {
  std::filesystem::path photo;
  std::filesystem::path folder;  // must exist
  std::string name;              // of the reduced copy; the other two add their prefixes
  // The photo's upright size as it is listed. Without one, the photo is stretched into the
  // landscape sizes.
  std::optional<PixelSize> size;
  CopyFit fit = CopyFit::kProportional;
};

// Holds one of the two.
struct CopyResult {
  std::optional<PhotoCopySet> copies;
  std::optional<FileFailure> failure;  // names the photo
};

// Makes the three copies, upright and without tags, from one scaled decoding. After a failure
// none of the three files is left, not even an older one. A photo is never its own copy's target.
// Different names may be made at the same time, so a batch is a ParallelFor over this function.
[[nodiscard]] CopyResult MakePhotoCopySet(const CopyRequest& request);

}  // namespace velarion
