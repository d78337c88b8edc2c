#include <QComboBox>
#include <QMenu>
#include <filesystem>
#include <vector>

#include "app/commands/commands.h"
#include "app/language/language_list.h"
#include "app/main_window/main_window.h"
#include "app/qt_text.h"
#include "trip/program/language_choice.h"

namespace velarion {

// The hidden ways to a language: a menu and two lists, which the language lock does not reach.
void AddLanguageCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  const std::vector<std::filesystem::path> files = ListLanguageFiles(workspace.folders);

  auto* menu = new QMenu(&window);
  menu->setObjectName("FLanguage");
  for (const std::filesystem::path& file : files) {
    QAction* item = menu->addAction(ToQString(Language(file).DisplayName()));
    item->setCheckable(true);
    context.Handle(item, [&workspace, file] { ApplyLanguage(workspace, file); });
    context.language_changed.Add(
        [item, file](const Language& language) { item->setChecked(language.file() == file); });
  }

  Hidden(LanguageList(context, "Language_item"), window);
  // The other layouts show this one in the track step.
  if (workspace.edition.layout_mode == LayoutMode::kPhotos) {
    Hidden(LanguageList(context, "Language_CB3"), window);
  }
}

}  // namespace velarion
