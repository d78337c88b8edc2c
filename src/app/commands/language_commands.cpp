#include <QComboBox>
#include <QMenu>
#include <string_view>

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
  QStringList names;
  for (const std::filesystem::path& file : files) {
    names.append(ToQString(Language(file).DisplayName()));
    QAction* item = menu->addAction(names.back());
    item->setCheckable(true);
    context.Handle(item, [&workspace, file] { ApplyLanguage(workspace, file); });
    context.language_changed.Add(
        [item, file](const Language& language) { item->setChecked(language.file() == file); });
  }

  // The other layouts show a list of their own in the track step.
  const bool lists_shown = workspace.edition.layout_mode != LayoutMode::kPhotos;
  for (const char* name : {"Language_item", "Language_CB3"}) {
    if (lists_shown && name == std::string_view("Language_CB3")) continue;
    Hidden(LanguageList(context, name), window);
  }
}

}  // namespace velarion
