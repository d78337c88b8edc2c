#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace velarion {

// The roots of the mounted removable volumes. They bear the drive letters from E: up.
using Volumes = std::function<std::vector<std::filesystem::path>()>;

inline constexpr char kFirstVolumeLetter = 'E';

// This computer's, in the order of their mount points.
std::vector<std::filesystem::path> ListRemovableVolumes();

std::optional<std::filesystem::path> VolumeOfLetter(const std::vector<std::filesystem::path>& roots,
                                                    char letter);

}  // namespace velarion
