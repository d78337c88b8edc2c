#pragma once

#include <filesystem>
#include <string_view>

namespace velarion {

// `wanted`, or else the first name with "_2", "_3" and so on before its extension that is free.
std::filesystem::path FirstFreeName(const std::filesystem::path& wanted);

// The file that takes a download's records as they arrive, so that whatever ends the download
// leaves them on disk.
class DownloadFile {
 public:
  // What an earlier download left under this name moves to a free one. Throws FileError.
  explicit DownloadFile(const std::filesystem::path& file);
  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;
  ~DownloadFile();

  // After a failure nothing more is written, so the file never holds a gap.
  void Append(std::string_view bytes);

  // Syncs and closes. True when every byte is on disk.
  [[nodiscard]] bool Finish();

 private:
  int descriptor_ = -1;
  bool failed_ = false;
};

}  // namespace velarion
