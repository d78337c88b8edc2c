/*
 * Keeps a set of the bare file names that reduced copies occupy, so that names can be tested,
 * taken and given back. A name is expanded into its whole set of copies before it is tested or
 * taken.
 */
#include "photos/copy_names.h"

#include <fmt/core.h>

#include <algorithm>

namespace velarion {

CopyNames::CopyNames(const PhotoGrid& photos) {
  for (const Photo& photo : photos) {
    if (photo.copies) Take(*photo.copies);
  }
}

// One occupied name in the set is enough to refuse it.
bool CopyNames::IsFree(const std::string& name) const {
  return std::ranges::none_of(PhotoCopySet::Named({}, name).files(),
                              [&](const auto& file) { return taken_.contains(file); });
}

void CopyNames::Release(const PhotoCopySet& copies) {
  for (const auto& file : copies.files()) taken_.erase(file.filename());
}

std::vector<std::string> CopyNames::TakeFor(const std::vector<std::filesystem::path>& files) {
  // Own names go first, so that a made-up one cannot be in the way of any.
  std::vector<std::string> names(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    if (TryTake(files[i].filename())) names[i] = files[i].filename();
  }
  for (size_t i = 0; i < files.size(); ++i) {
    // An empty entry marks a file still without a name: of a/IMG_1.JPG and b/IMG_1.JPG the second
    // gets IMG_1-2.JPG, or -3 if that is taken.
    for (int number = 2; names[i].empty(); ++number) {
      const std::string name =
          fmt::format("{}-{}{}", files[i].stem().string(), number, files[i].extension().string());
      if (TryTake(name)) names[i] = name;
    }
  }
  return names;
}

bool CopyNames::TryTake(const std::string& name) {
  if (!IsFree(name)) return false;
  Take(PhotoCopySet::Named({}, name));
  return true;
}

void CopyNames::Take(const PhotoCopySet& copies) {
  for (const auto& file : copies.files()) taken_.insert(file.filename());
}

}  // namespace velarion
