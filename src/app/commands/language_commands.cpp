#include <QComboBox>
#include <QMenu>
#include <algorithm>

#include "app/commands/commands.h"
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

  for (const char* name : {"Language_item", "Language_CB3"}) {
    auto* list = new QComboBox(&window);
    list->setObjectName(name);
    list->addItems(names);
    list->hide();
    context.On(list, &QComboBox::activated, [&workspace, list, files] {
      ApplyLanguage(workspace, files[list->currentIndex()]);
    });
    context.language_changed.Add([list, files](const Language& language) {
      const auto file = std::ranges::find(files, language.file());
      list->setCurrentIndex(file == files.end() ? -1 : static_cast<int>(file - files.begin()));
    });
  }
}

}  // namespace velarion
