#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace velarion {

struct ArchiveEntry {
  std::string name;  // relative, with "/" between folders; that of a folder ends in one
  std::string bytes;
};

// Every entry of a zip file. Throws Error when the archive is damaged, or when an entry is a link
// or has a name that could lead out of the folder that it is unpacked into.
std::vector<ArchiveEntry> ReadArchive(const std::filesystem::path& file);

// Writes the entries below `folder`. A file that exists stays as it is. Throws FileError.
void Unpack(std::span<const ArchiveEntry> entries, const std::filesystem::path& folder);

}  // namespace velarion
