#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velarion {

enum class Durability {
  kWorkFile,  // can be made again, so it need not survive a power cut
  kUserFile,  // synced to disk before it takes the old file's place
};

struct ReplaceOptions {
  Durability durability = Durability::kWorkFile;
  // By default an existing file keeps its permissions (owner write is added) and a new one
  // follows the umask.
  std::optional<std::filesystem::perms> permissions;
};

// The one way to overwrite a file: the new content goes to a unique temporary name in the
// target's folder, and Commit renames it over the target. Until then, and after any failure,
// the target is as it was and the temporary file is removed. A symbolic link is followed, not
// replaced. Every failure is a FileError that names the target. The first replacement in a folder
// also removes the temporaries that a killed run of the program left there.
class FileReplacement {
 public:
  explicit FileReplacement(const std::filesystem::path& target, ReplaceOptions options = {});
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Buffered: many small pieces cost no more than one large one.
  void Write(std::string_view bytes);
  // For files that are replaced together: a full disk shows here, before any is committed.
  void Flush();
  void Commit();

 private:
  void CreateTemporary();
  void ApplyPermissions();
  void WriteThrough(std::string_view bytes);
  [[noreturn]] void Fail() const;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  ReplaceOptions options_;
  int descriptor_ = -1;
  std::string buffer_;
};

void ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 ReplaceOptions options = {});

// For a file that gets its name otherwise: creates a file under a temporary name beside `target`
// and returns its descriptor, open for writing. The name is of the kind that the next run removes
// when this one is killed before it renames the file. Throws FileError naming `target`.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& name);

// Replaces `target` by a copy of `source`. Does nothing when both are the same file.
void ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                     ReplaceOptions options = {});

}  // namespace velarion
