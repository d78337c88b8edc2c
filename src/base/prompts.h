#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"

namespace velarion {

enum class MessageKind { kPlain, kInformation, kWarning, kError };

struct Message {
  std::string text;     // plain text, never markup
  std::string caption;  // empty: the program's name
  MessageKind kind = MessageKind::kPlain;
};

enum class Answer { kYes, kNo, kCancel };

struct FileChoice {
  std::string title;            // empty: the platform's own
  std::string filter;           // "Name (*.a;*.b)|*.a;*.b", further pairs after another "|"
  std::filesystem::path start;  // a folder, or the proposed file
};

// Everything that a command says to the user or asks. Each call returns when it is answered.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual void Show(const Message& message) = 0;

  // True for Yes; anything else is No.
  virtual bool AskYesNo(std::string_view question, std::string_view caption) = 0;

  // Closing the box cancels.
  virtual Answer AskYesNoCancel(std::string_view question, std::string_view caption) = 0;

  // Empty when the user cancels. ChooseSaveFile has the user confirm overwriting.
  virtual std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) = 0;
  virtual std::vector<std::filesystem::path> ChooseFiles(const FileChoice& choice) = 0;
  virtual std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) = 0;

  void ShowError(std::string_view text);

  // One error box that names what a batch passed over; nothing when there is no failure.
  void ShowFailures(std::string_view heading, std::span<const FileFailure> failures);
};

}  // namespace velarion
