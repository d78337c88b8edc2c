/*
 * Wraps the system's file calls so that callers meet one kind of failure. Reading, creating
 * folders and renaming throw a FileError that carries the errno value. The queries and RemoveFile
 * answer with a plain result instead, and SyncFolder reports nothing. Apart from the files
 * themselves no state is shared, so the functions can be called in any order.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "base/errors.h"
#include "base/text.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
  // Saved first, since building the exception copies the path and may change errno.
  const int error_number = errno;
  throw FileError(action, file, error_number);
}

struct OpenFile {
  int descriptor;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
};

}  // namespace

std::string ReadFile(const fs::path& file, size_t limit) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const OpenFile input{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status {};
  if (input.descriptor < 0 || ::fstat(input.descriptor, &status) != 0) Fail("read", file);
  if (!S_ISREG(status.st_mode)) {
    // The calls above succeeded, so errno says nothing here and the cause is chosen by hand.
    throw FileError("read", file, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  }

  // The size is taken once: bytes appended during the read are left out, and a file that shrinks
  // ends the loop with a count of 0, after which the string is cut to what was read.
  std::string bytes(std::min(static_cast<size_t>(status.st_size), limit), '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = ::read(input.descriptor, bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count > 0) {
      filled += static_cast<size_t>(count);
    } else if (errno != EINTR) {
      Fail("read", file);
    }
  }
  bytes.resize(filled);
  return bytes;
}

void EnsureFolder(const fs::path& folder) {
  std::error_code ignored;
  if (folder.empty() || fs::is_directory(folder, ignored)) return;
  // Works upwards until a parent exists. For the relative path "a/b" the last call gets an empty
  // path, which returns at once.
  if (!fs::exists(folder.parent_path(), ignored)) EnsureFolder(folder.parent_path());
  if (::mkdir(folder.c_str(), 0777) == 0) return;
  const int error_number = errno;
  // Another thread or process may have created the folder since the check above; then mkdir fails
  // but the goal is met.
  if (!fs::is_directory(folder, ignored)) throw FileError("create", folder, error_number);
}

void RenameToFreeName(const fs::path& from, const fs::path& to) {
  // The kernel checks the new name and renames in one step, so no other program can take the name
  // in between.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) Fail("rename", from);

  // Network and user-space file systems do not know the flag.
  struct stat taken {};
  // lstat does not follow links, so a link whose target is gone still counts as a taken name.
  if (::lstat(to.c_str(), &taken) == 0) throw FileError("rename", from, EEXIST);
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

bool RemoveFile(const fs::path& file) { return ::unlink(file.c_str()) == 0 || errno == ENOENT; }

bool FileExists(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

bool IsBareName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || IsControl(c); });
}

bool HasExtension(const fs::path& file, std::string_view extension) {
  return EqualsIgnoringCase(file.extension().native(), extension);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (FileExists(entry->path())) files.push_back(entry->path());
  }
  // The lower-case name decides first and the exact name breaks ties, so "A.jpg" and "a.jpg" come
  // in the same order on every run.
  std::ranges::sort(files, {}, [](const fs::path& file) {
    return std::pair(ToLower(file.filename().native()), file.filename().native());
  });
  return files;
}

}  // namespace velarion
