/*
 * Declares the prompts that are answered by modal boxes and dialogs; each call blocks until the
 * user has dealt with it.
 */
#pragma once

#include "base/prompts.h"

namespace velarion {

// Message boxes and file dialogs, over whichever window is active.
class DialogPrompts final : public Prompts {
 public:
  void Show(const Message& message) override;
  bool AskYesNo(std::string_view question, std::string_view caption) override;
  Answer AskYesNoCancel(std::string_view question, std::string_view caption) override;
  // Empty when the user cancels, as is the list from ChooseFiles.
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) override;
  std::vector<std::filesystem::path> ChooseFiles(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) override;
};

}  // namespace velarion
