#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "exif/photo_copy_set.h"
#include "photos/photo.h"

namespace velarion {

// All reduced copies lie in one folder, while the photos may come from several. This keeps the
// names of one photo's copies, the prefixed ones too, apart from those of any other.
class CopyNames {
 public:
  // Takes the names of the copies that the photos hold.
  explicit CopyNames(const PhotoGrid& photos);

  bool IsFree(const std::string& name) const;
  void Release(const PhotoCopySet& copies);

  // A name for each file: its own where that is free, or else "IMG_0001-2.JPG" and so on.
  std::vector<std::string> TakeFor(const std::vector<std::filesystem::path>& files);

 private:
  bool TryTake(const std::string& name);
  void Take(const PhotoCopySet& copies);

  std::unordered_set<std::string> taken_;
};

}  // namespace velarion
