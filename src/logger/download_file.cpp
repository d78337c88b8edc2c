#include "logger/download_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "base/errors.h"
#include "base/files.h"

namespace velarion {

namespace fs = std::filesystem;

fs::path FirstFreeName(const fs::path& wanted) {
  fs::path name = wanted;
  std::error_code ignored;
  for (int number = 2; fs::exists(fs::symlink_status(name, ignored)); ++number) {
    name.replace_filename(
        fmt::format("{}_{}{}", wanted.stem().native(), number, wanted.extension().native()));
  }
  return name;
}

DownloadFile::DownloadFile(const fs::path& file) {
  if (FileExists(file)) {
    if (ReadFile(file, 1).empty()) {
      RemoveFile(file);
    } else {
      RenameToFreeName(file, FirstFreeName(file));
    }
  }
  descriptor_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor_ < 0) throw FileError("create", file, errno);
}

DownloadFile::~DownloadFile() {
  if (descriptor_ >= 0) std::ignore = Finish();
}

void DownloadFile::Append(std::string_view bytes) {
  failed_ = failed_ || ::write(descriptor_, bytes.data(), bytes.size()) != std::ssize(bytes);
}

bool DownloadFile::Finish() {
  const bool synced = ::fsync(descriptor_) == 0;
  const bool closed = ::close(std::exchange(descriptor_, -1)) == 0;
  return synced && closed && !failed_;
}

}  // namespace velarion
