#include "logger/volumes.h"

#include <QStorageInfo>
#include <algorithm>
#include <fstream>

namespace velarion {
namespace {

namespace fs = std::filesystem;

// The kernel marks the disk, which is the parent of its partitions.
bool IsOnRemovableDisk(const fs::path& device) {
  const fs::path entry = "/sys/class/block" / device.filename();
  const auto is_marked = [](const fs::path& mark) { return std::ifstream(mark).get() == '1'; };
  return is_marked(entry / "removable") || is_marked(entry / "../removable");
}

bool IsRemovable(const QStorageInfo& volume) {
  const bool optical = volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf";
  return volume.isReady() && !volume.isRoot() && !optical &&
         IsOnRemovableDisk(volume.device().toStdString());
}

}  // namespace

std::vector<fs::path> ListRemovableVolumes() {
  std::vector<fs::path> roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (IsRemovable(volume)) roots.emplace_back(volume.rootPath().toStdString());
  }
  std::ranges::sort(roots);
  return roots;
}

std::optional<fs::path> VolumeOfLetter(const std::vector<fs::path>& roots, char letter) {
  const int index = letter - kFirstVolumeLetter;
  if (index < 0 || index >= std::ssize(roots)) return std::nullopt;
  return roots[index];
}

}  // namespace velarion
