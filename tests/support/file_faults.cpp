#include "support/file_faults.h"

#include <fcntl.h>
#include <sys/types.h>

#include <cstdarg>
#include <memory>

namespace velarion {
namespace {

std::atomic<FileFaults*> active_faults = nullptr;

bool Fails(FileCall call, const char* path) {
  FileFaults* faults = active_faults;
  return faults != nullptr && faults->Strikes(call, path);
}

bool Fails(FileCall call, int descriptor) {
  if (active_faults == nullptr) return false;
  std::error_code ignored;
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  return Fails(call, std::filesystem::read_symlink(link, ignored).c_str());
}

}  // namespace

FileFaults::Rule FileFaults::FailCall(int n, int error_number) {
  return [=, calls = std::make_shared<std::atomic<int>>(0)](FileCall) {
    return ++*calls == n ? error_number : 0;
  };
}

FileFaults::Rule FileFaults::FullDisk() {
  return [](FileCall call) { return call == FileCall::kWrite ? ENOSPC : 0; };
}

FileFaults::Rule FileFaults::ReadOnly() {
  return [](FileCall call) {
    const bool changes =
        call == FileCall::kCreate || call == FileCall::kRename || call == FileCall::kMakeFolder;
    return changes ? EROFS : 0;
  };
}

FileFaults::FileFaults(const std::filesystem::path& prefix, Rule rule)
    : prefix_(prefix), rule_(std::move(rule)) {
  active_faults = this;
}

FileFaults::~FileFaults() { active_faults = nullptr; }

bool FileFaults::Strikes(FileCall call, std::string_view path) {
  const int error_number = path.starts_with(prefix_) ? rule_(call) : 0;
  if (error_number == 0) return false;
  struck_ = true;
  errno = error_number;
  return true;
}

// The linker sends our calls of each function to __wrap_<name>; __real_<name> is the C library's.
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int descriptor, void* bytes, size_t count);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags);
int __real_mkdir(const char* path, mode_t mode);

int __wrap_open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = creates ? va_arg(arguments, mode_t) : 0;
  va_end(arguments);
  const FileCall call = (flags & O_ACCMODE) == O_RDONLY ? FileCall::kOpenToRead : FileCall::kCreate;
  return Fails(call, path) ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_read(int descriptor, void* bytes, size_t count) {
  return Fails(FileCall::kRead, descriptor) ? -1 : __real_read(descriptor, bytes, count);
}

ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
  return Fails(FileCall::kWrite, descriptor) ? -1 : __real_write(descriptor, bytes, count);
}

int __wrap_fsync(int descriptor) {
  return Fails(FileCall::kSync, descriptor) ? -1 : __real_fsync(descriptor);
}

// As with the real call, the descriptor is gone even when it reports a failure.
int __wrap_close(int descriptor) {
  const bool fails = Fails(FileCall::kClose, descriptor);
  const int result = __real_close(descriptor);
  return fails ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
  return Fails(FileCall::kRename, to) ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags) {
  return Fails(FileCall::kRename, to) ? -1
                                      : __real_renameat2(from_folder, from, to_folder, to, flags);
}

int __wrap_mkdir(const char* path, mode_t mode) {
  return Fails(FileCall::kMakeFolder, path) ? -1 : __real_mkdir(path, mode);
}

}  // extern "C"

}  // namespace velarion
