#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velarion {

// A failure whose what() is fit to be shown to the user. The command that the user started
// shows it, once.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed file operation: "Cannot write /photos/a.jpg: No space left on device".
class FileError : public Error {
 public:
  // `action` is a verb, `error_number` an errno value.
  FileError(std::string_view action, std::filesystem::path file, int error_number);

  const std::filesystem::path& file() const { return file_; }
  int error_number() const { return error_number_; }
  std::string cause() const;

 private:
  std::filesystem::path file_;
  int error_number_;
};

// One file that a batch had to pass over.
struct FileFailure {
  std::filesystem::path file;
  std::string cause;
};

}  // namespace velarion
