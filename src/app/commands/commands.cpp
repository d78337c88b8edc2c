/*
 * Hooks up every topic of commands to one main window; each topic fetches the window's context
 * itself, so that must already exist.
 */
#include "app/commands/commands.h"

namespace velarion {

void AddCommands(MainWindow& window) {
  AddTrackCommands(window);
  AddLanguageCommands(window);
  AddLinkCommands(window);
  AddUpdateCommands(window);
  AddPageCommands(window);
  AddLoggerCommands(window);
  AddExportCommands(window);
  AddEchoCommands(window);
  AddPhotoCommands(window);
  AddManualCombineCommands(window);
  AddClockCommands(window);
  AddUploadCommands(window);
  AddMapCommands(window);
}

}  // namespace velarion
