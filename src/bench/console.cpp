/*
 * Answers a command's prompts without a user: messages and questions go to stderr, and the replies
 * come from the fields answer and chosen_files.
 */
#include "bench/console.h"

#include <fmt/core.h>

#include <cstdio>

namespace velarion {

void ConsolePrompts::Show(const Message& message) {
  fmt::print(stderr, "{}\n", message.text);
  // Later messages that are no errors leave the flag set.
  if (message.kind == MessageKind::kError) error_shown = true;
}

bool ConsolePrompts::AskYesNo(std::string_view question, std::string_view /*caption*/) {
  fmt::print(stderr, "{} {}\n", question, answer ? "Yes" : "No");
  return answer;
}

Answer ConsolePrompts::AskYesNoCancel(std::string_view question, std::string_view caption) {
  // Never gives kCancel, since the one flag knows only Yes and No.
  return AskYesNo(question, caption) ? Answer::kYes : Answer::kNo;
}

std::optional<std::filesystem::path> ConsolePrompts::ChooseFile(const FileChoice& /*choice*/) {
  if (chosen_files.empty()) return std::nullopt;
  // The file is not removed from the list, so a second call gives it again.
  return chosen_files.front();
}

std::vector<std::filesystem::path> ConsolePrompts::ChooseFiles(const FileChoice& /*choice*/) {
  return chosen_files;
}

std::optional<std::filesystem::path> ConsolePrompts::ChooseSaveFile(const FileChoice& choice) {
  return ChooseFile(choice);
}

void ConsoleLauncher::OpenAddress(std::string_view address) {
  fmt::print(stderr, "Not opened: {}\n", address);
}

}  // namespace velarion
