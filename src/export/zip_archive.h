#pragma once

#include <string>
#include <vector>

namespace velarion {

struct ArchivedFile {
  std::string name;  // with "/" between folders
  std::string bytes;
};

// The bytes of an archive that holds the entries in this order. Throws Error.
std::string ZipArchive(const std::vector<ArchivedFile>& entries);

}  // namespace velarion
