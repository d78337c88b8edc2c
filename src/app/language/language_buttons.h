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

// The locale of Qt's own translations for a shipped language file, as "ja" or "zh_TW"; empty for
// any other file.
std::string_view QtLocaleOf(std::string_view file_name);

std::span<const LanguageButton> LanguagePageButtons();
std::span<const LanguageButton> TrackOnlyLanguageButtons();
std::span<const LanguageButton> PickerButtons();

// The flag above the language's English name, which no language file changes.
QToolButton* MakeLanguageButton(const LanguageButton& button);

}  // namespace velarion
