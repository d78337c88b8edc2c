/*
 * Opens the logger's settings and converts old log files.
 */
#include "app/commands/commands.h"
#include "app/logger/logger_settings_dialog.h"
#include "app/main_window/main_window.h"
#include "trip/tracks/old_logs.h"

namespace velarion {

void AddLoggerCommands(MainWindow& window) {
  WindowContext& context = window.context();
  context.Handle(context.actions.logger_settings, [&context] {
    auto* dialog = new LoggerSettingsDialog(context, OpenLoggerSettings(context.workspace));
    // During a first run exec holds this handler until the dialog is closed; otherwise show
    // returns at once and the dialog stays open beside the main window.
    if (context.workspace.first_run.logger_settings) {
      dialog->exec();
    } else {
      dialog->show();
    }
  });
  context.AddCommand("SpeedBtn2_4", [&context] { ConvertOldLogFile(context.workspace); });
}

}  // namespace velarion
