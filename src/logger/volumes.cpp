#include "logger/volumes.h"

#include <QStorageInfo>
#include <algorithm>
#include <fstream>

namespace velarion {
namespace {

namespace fs = std::filesystem;

// The kernel marks the disk, which is the parent of its partitions.
bool IsOnRemovableDisk(const fs::path& block_devices, const fs::path& device) {
  if (device.filename().empty()) return false;
  const fs::path entry = block_devices / device.filename();
  const auto is_marked = [](const fs::path& mark) { return std::ifstream(mark).get() == '1'; };
  return is_marked(entry / "removable") || is_marked(entry / "../removable");
}

bool IsRemovable(const MountedVolume& volume, const fs::path& block_devices) {
  const bool optical = volume.file_system == "iso9660" || volume.file_system == "udf";
  return volume.ready && volume.root != "/" && !optical &&
         IsOnRemovableDisk(block_devices, volume.device);
}

}  // namespace

std::vector<fs::path> RemovableVolumes(const std::vector<MountedVolume>& mounted,
                                       const fs::path& block_devices) {
  std::vector<fs::path> roots;
  for (const MountedVolume& volume : mounted) {
    if (IsRemovable(volume, block_devices)) roots.push_back(volume.root);
  }
  std::ranges::sort(roots);
  return roots;
}

std::vector<fs::path> ListRemovableVolumes() {
  std::vector<MountedVolume> mounted;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    mounted.push_back({.root = volume.rootPath().toStdString(),
                       .device = volume.device().toStdString(),
                       .file_system = volume.fileSystemType().toStdString(),
                       .ready = volume.isReady()});
  }
  return RemovableVolumes(mounted, "/sys/class/block");
}

std::optional<fs::path> VolumeOfLetter(const std::vector<fs::path>& roots, char letter) {
  const int index = letter - kFirstVolumeLetter;
  if (index < 0 || index >= std::ssize(roots)) return std::nullopt;
  return roots[index];
}

}  // namespace velarion
