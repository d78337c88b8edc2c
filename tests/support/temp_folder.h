#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace velarion {

// A new empty folder, removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Creates the file and its folders, and returns its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Every file below `folder`, by relative name, with its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

}  // namespace velarion
