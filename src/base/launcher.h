#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace velarion {

// Hands things to the user's own programs. No shell is involved.
class Launcher {
 public:
  virtual ~Launcher() = default;

  virtual void OpenAddress(std::string_view address) = 0;  // already percent-encoded
  virtual void OpenFile(const std::filesystem::path& file) = 0;

  // Starts a program that outlives ours. False when it cannot be started.
  [[nodiscard]] virtual bool StartProgram(const std::filesystem::path& program) = 0;

  // Told, later and on the thread that asked, when nothing could open an address or a file.
  // `shown` names it for a message: a file's name, or an address without its query.
  std::function<void(std::string_view shown)> on_nothing_opens;
};

}  // namespace velarion
