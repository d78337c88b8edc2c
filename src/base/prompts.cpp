/*
 * Builds error boxes on top of Show, which the derived class supplies.
 */
#include "base/prompts.h"

#include <fmt/core.h>

namespace velarion {

void Prompts::ShowError(std::string_view text) {
  Show({.text = std::string(text), .kind = MessageKind::kError});
}

void Prompts::ShowFailures(std::string_view heading, std::span<const FileFailure> failures) {
  if (failures.empty()) return;
  // Together with the line break before each entry, this leaves a blank line under the heading.
  std::string text = std::string(heading) + '\n';
  for (const FileFailure& failure : failures) {
    text += fmt::format("\n{}: {}", failure.file.filename().string(), failure.cause);
  }
  ShowError(text);
}

}  // namespace velarion
