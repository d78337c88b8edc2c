#pragma once

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velarion {

enum class FileCall { kOpenToRead, kCreate, kRead, kWrite, kSync, kClose, kRename, kMakeFolder };

// While it lives, our own file operations on paths that start with `prefix` fail by a rule. Tests
// may run as root, whom permissions do not stop, so this also stands in for a read-only folder.
// Only one may live at a time.
class FileFaults {
 public:
  // Returns the errno with which the call fails, or 0 to let it through. Any thread may ask.
  using Rule = std::function<int(FileCall call)>;

  static Rule FailCall(int n, int error_number = EIO);  // the n-th only, counted from 1
  static Rule FullDisk();
  static Rule ReadOnly();

  FileFaults(const std::filesystem::path& prefix, Rule rule);
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  ~FileFaults();

  // False when the rule has let every call through, which ends a loop over FailCall(n).
  bool struck() const { return struck_; }

  // For the wrapped calls: true, with errno set, when this one must fail.
  bool Strikes(FileCall call, std::string_view path);

 private:
  std::string prefix_;
  Rule rule_;
  std::atomic<bool> struck_ = false;
};

}  // namespace velarion
