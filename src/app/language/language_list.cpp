/*
 * Builds a combo box whose positions run in step with a vector of language files: the user's
 * choice applies the file at that position, and a language change moves the selection to match.
 */
#include "app/language/language_list.h"

#include <QComboBox>
#include <algorithm>

#include "app/context/window_context.h"
#include "app/qt_text.h"
#include "trip/program/language_choice.h"

namespace velarion {

QComboBox* LanguageList(WindowContext& context, const char* name) {
  Workspace& workspace = context.workspace;
  const std::vector<std::filesystem::path> files = ListLanguageFiles(workspace.folders);
  auto* list = new QComboBox;
  list->setObjectName(name);
  for (const std::filesystem::path& file : files) {
    list->addItem(ToQString(Language(file).DisplayName()));
  }
  context.controls.Describe(list, LangKey{"Google_Maps", "lang_90005", "Language"});
  // Qt emits activated for a choice by the user only, so the setCurrentIndex below does not apply
  // the language a second time.
  context.On(list, &QComboBox::activated,
             [&workspace, list, files] { ApplyLanguage(workspace, files[list->currentIndex()]); });
  context.language_changed.Add([list, files](const Language& language) {
    // A file that is not among those listed gives -1, which leaves the box without a selection.
    const auto file = std::ranges::find(files, language.file());
    list->setCurrentIndex(file == files.end() ? -1 : static_cast<int>(file - files.begin()));
  });
  return list;
}

}  // namespace velarion
