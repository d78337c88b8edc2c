#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// The roots of the mounted removable volumes. They bear the drive letters from E: up.
using Volumes = std::function<std::vector<std::filesystem::path>()>;

inline constexpr char kFirstVolumeLetter = 'E';

// A mounted file system, as the system lists it.
struct MountedVolume {
  std::filesystem::path root;
  std::filesystem::path device;  // such as /dev/sdb1
  std::string file_system;
};

// The entries of a table in the form of /proc/self/mounts.
std::vector<MountedVolume> ParseMountTable(std::string_view table);

// Those of `mounted` that lie on a disk that the kernel marks removable under `block_devices`
// (/sys/class/block), in the order of their roots. The system's own root and optical discs never
// count. A drive without a medium has nothing mounted.
std::vector<std::filesystem::path> RemovableVolumes(const std::vector<MountedVolume>& mounted,
                                                    const std::filesystem::path& block_devices);

// This computer's.
std::vector<std::filesystem::path> ListRemovableVolumes();

std::optional<std::filesystem::path> VolumeOfLetter(const std::vector<std::filesystem::path>& roots,
                                                    char letter);

}  // namespace velarion
