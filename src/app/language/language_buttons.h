#pragma once

#include <span>
#include <string_view>

class QToolButton;

namespace velarion {

// A language, and where its button stands in a grid of four columns.
struct LanguageButton {
  const char* name;
  std::string_view file_name;
  int row;
  int column;
};

std::span<const LanguageButton> LanguagePageButtons();
std::span<const LanguageButton> TrackOnlyLanguageButtons();
std::span<const LanguageButton> PickerButtons();

// The flag above the language's English name, which no language file changes.
QToolButton* MakeLanguageButton(const LanguageButton& button);

}  // namespace velarion
