#include "logger/volumes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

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
  return volume.root != "/" && !optical && IsOnRemovableDisk(block_devices, volume.device);
}

// The table writes a blank, a tab, a line end and a backslash as "\" and three octal digits.
std::string Unescaped(std::string_view field) {
  const auto is_octal = [](char digit) { return digit >= '0' && digit <= '7'; };
  std::string text;
  for (size_t i = 0; i < field.size(); ++i) {
    const std::string_view rest = field.substr(i);
    if (rest.size() >= 4 && rest[0] == '\\' &&
        std::all_of(rest.begin() + 1, rest.begin() + 4, is_octal)) {
      text += static_cast<char>((rest[1] - '0') * 64 + (rest[2] - '0') * 8 + (rest[3] - '0'));
      i += 3;
    } else {
      text += rest[0];
    }
  }
  return text;
}

}  // namespace

std::vector<MountedVolume> ParseMountTable(std::string_view table) {
  std::vector<MountedVolume> volumes;
  std::istringstream lines{std::string(table)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, root, file_system;
    if (fields >> device >> root >> file_system) {
      volumes.push_back({Unescaped(root), Unescaped(device), Unescaped(file_system)});
    }
  }
  return volumes;
}

std::vector<fs::path> RemovableVolumes(const std::vector<MountedVolume>& mounted,
                                       const fs::path& block_devices) {
  std::vector<fs::path> roots;
  for (const MountedVolume& volume : mounted) {
    if (IsRemovable(volume, block_devices)) roots.push_back(volume.root);
  }
  std::ranges::sort(roots);
  return roots;
}

// Nothing is asked of the file systems themselves, so that a network share that does not answer
// cannot hold the search up.
std::vector<fs::path> ListRemovableVolumes() {
  std::ostringstream table;
  table << std::ifstream("/proc/self/mounts").rdbuf();
  return RemovableVolumes(ParseMountTable(table.str()), "/sys/class/block");
}

std::optional<fs::path> VolumeOfLetter(const std::vector<fs::path>& roots, char letter) {
  const int index = letter - kFirstVolumeLetter;
  if (index < 0 || index >= std::ssize(roots)) return std::nullopt;
  return roots[index];
}

}  // namespace velarion
