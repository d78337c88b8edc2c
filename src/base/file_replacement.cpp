#include "base/file_replacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBufferSize = 256 * 1024;

fs::path FollowLink(const fs::path& file) {
  std::error_code error;
  if (!fs::is_symlink(file, error)) return file;
  fs::path followed = fs::canonical(file, error);
  return error ? file : followed;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// Offers `take` random names beside `target` until one is free. `take` sets errno when it fails.
template <typename Take>
fs::path TakeTemporaryName(const fs::path& target, const Take& take) {
  for (std::random_device random;;) {
    fs::path name = FolderOf(target) / fmt::format(".velarion-{:08x}.tmp", random());
    if (take(name.c_str())) return name;
    if (const int error_number = errno; error_number != EEXIST) {
      throw FileError("write", target, error_number);
    }
  }
}

const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

// A temporary has a name only from its link to its rename, but a killed run can leave it there:
// the first replacement of this process in a folder removes what was left so. A temporary that
// another running instance is about to rename is younger than this process, and stays.
void RemoveLeftTemporaries(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> swept;
  const std::lock_guard lock(mutex);
  if (!swept.insert(folder).second) return;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.size() != 22 || !name.starts_with(".velarion-") || !name.ends_with(".tmp")) continue;
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && entry->last_write_time(ignored) < kProcessStart) {
      fs::remove(entry->path(), ignored);
    }
  }
}

// File managers keep ratings and labels there, and the system keeps access lists.
void CopyExtendedAttributes(const fs::path& from, int to) {
  const auto fetch = [](const auto& call) {
    std::string bytes(std::max<ssize_t>(0, call(nullptr, 0)), '\0');
    if (!bytes.empty()) bytes.resize(std::max<ssize_t>(0, call(bytes.data(), bytes.size())));
    return bytes;
  };
  const std::string names =
      fetch([&](char* list, size_t size) { return ::listxattr(from.c_str(), list, size); });
  for (const std::string_view name : Split(names, '\0')) {
    if (name.empty()) continue;
    const std::string value = fetch([&](char* bytes, size_t size) {
      return ::getxattr(from.c_str(), name.data(), bytes, size);
    });
    ::fsetxattr(to, name.data(), value.data(), value.size(), 0);
  }
}

}  // namespace

FileReplacement::FileReplacement(const fs::path& target, ReplaceOptions options)
    : target_(FollowLink(target)), options_(options) {
  RemoveLeftTemporaries(FolderOf(target_));
  CreateTemporary();
  ApplyPermissions();
}

FileReplacement::~FileReplacement() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
  if (buffer_.size() + bytes.size() <= kBufferSize) {
    buffer_.append(bytes);
    return;
  }
  Flush();
  if (bytes.size() > kBufferSize) {
    WriteThrough(bytes);
  } else {
    buffer_.append(bytes);
  }
}

void FileReplacement::Flush() {
  WriteThrough(buffer_);
  buffer_.clear();
}

void FileReplacement::Commit() {
  const bool sync = options_.durability == Durability::kUserFile;
  Flush();
  if (sync && ::fsync(descriptor_) != 0) Fail();
  if (temporary_.empty()) {
    const std::string unnamed = fmt::format("/proc/self/fd/{}", descriptor_);
    temporary_ = TakeTemporaryName(target_, [&](const char* name) {
      return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
    });
  }
  if (::close(std::exchange(descriptor_, -1)) != 0) Fail();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail();
  temporary_.clear();
  if (sync) SyncFolder(FolderOf(target_));
}

// Where the file system allows it the file has no name until it is whole, so that a program that
// is killed leaves nothing behind.
void FileReplacement::CreateTemporary() {
  const auto mode = options_.permissions ? static_cast<mode_t>(*options_.permissions) : 0666;
  descriptor_ = ::open(FolderOf(target_).c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, mode);
  if (descriptor_ >= 0) return;
  if (errno != EOPNOTSUPP) Fail();

  temporary_ = TakeTemporaryName(target_, [&](const char* name) {
    descriptor_ = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    return descriptor_ >= 0;
  });
}

int CreateTemporaryBeside(const fs::path& target, fs::path& name) {
  RemoveLeftTemporaries(FolderOf(target));
  int descriptor = -1;
  name = TakeTemporaryName(target, [&](const char* candidate) {
    descriptor = ::open(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return descriptor >= 0;
  });
  return descriptor;
}

// Best effort: a camera card's file system has neither owners nor permissions.
void FileReplacement::ApplyPermissions() {
  struct stat old {};
  if (options_.permissions || ::stat(target_.c_str(), &old) != 0) return;
  std::ignore = ::fchown(descriptor_, old.st_uid, old.st_gid);
  if (options_.durability == Durability::kUserFile) CopyExtendedAttributes(target_, descriptor_);
  ::fchmod(descriptor_, (old.st_mode & 0777) | S_IWUSR);
}

void FileReplacement::WriteThrough(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      Fail();
    }
  }
}

void FileReplacement::Fail() const {
  const int error_number = errno;
  throw FileError("write", target_, error_number);
}

void ReplaceFile(const fs::path& target, std::string_view bytes, ReplaceOptions options) {
  FileReplacement replacement(target, options);
  replacement.Write(bytes);
  replacement.Commit();
}

void ReplaceWithCopy(const fs::path& source, const fs::path& target, ReplaceOptions options) {
  if (!IsSameFile(source, target)) ReplaceFile(target, ReadFile(source), options);
}

}  // namespace velarion
