/*
 * Gives a test its own folder on disk and reads folders back as a map, so that their contents can
 * be compared whole.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"

namespace velarion {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "velarion-test-XXXXXX";
  // mkdtemp replaces the X's within `pattern` itself.
  if (::mkdtemp(pattern.data()) == nullptr) throw FileError("create", pattern, errno);
  // Resolves symbolic links, so that paths compare equal to resolved ones.
  path_ = fs::canonical(pattern);
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
  fs::path file = path_ / name;
  EnsureFolder(file.parent_path());
  ReplaceFile(file, bytes);
  return file;
}

std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  std::error_code missing;
  // With the error code, a missing folder gives an empty map instead of an exception.
  for (const fs::path& file : fs::recursive_directory_iterator(folder, missing)) {
    if (FileExists(file)) contents[file.lexically_relative(folder)] = ReadFile(file);
  }
  return contents;
}

}  // namespace velarion
