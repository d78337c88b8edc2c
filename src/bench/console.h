#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/launcher.h"
#include "base/prompts.h"

namespace velarion {

// Prints every message to standard error. A job sets the answers before it runs its command.
class ConsolePrompts final : public Prompts {
 public:
  void Show(const Message& message) override;
  bool AskYesNo(std::string_view question, std::string_view caption) override;
  Answer AskYesNoCancel(std::string_view question, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) override;
  std::vector<std::filesystem::path> ChooseFiles(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) override;

  bool answer = false;                              // to every question
  std::vector<std::filesystem::path> chosen_files;  // in every file dialog; none: cancelled
  bool error_shown = false;
};

// Names what the window would have opened.
class ConsoleLauncher final : public Launcher {
 public:
  void OpenAddress(std::string_view address) override;
  void OpenFile(const std::filesystem::path& file) override { OpenAddress(file.native()); }
  bool StartProgram(const std::filesystem::path& /*program*/) override { return false; }
};

}  // namespace velarion
