#include "app/commands/commands.h"

namespace velarion {

void AddCommands(MainWindow& window) {
  AddTrackCommands(window);
  AddLanguageCommands(window);
  AddLinkCommands(window);
  AddUpdateCommands(window);
  AddPageCommands(window);
  AddLoggerCommands(window);
  AddEchoCommands(window);
  AddUploadCommands(window);
  AddMapCommands(window);
}

}  // namespace velarion
