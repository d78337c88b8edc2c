#include <QApplication>
#include <exception>
#include <filesystem>

#include "app/application.h"
#include "app/desktop/desktop_launcher.h"
#include "app/desktop/dialog_prompts.h"
#include "app/look/theme.h"
#include "app/web/web_engine.h"
#include "trip/update/signature.h"

int main(int argc, char** argv) {
  using namespace velarion;

  PrepareWebEngine();
  const QApplication qt(argc, argv);
  ApplyTheme();

  DialogPrompts prompts;
  SystemClock clock;
  DesktopLauncher launcher;
  try {
    Application application({.folders = Folders::OfUser(),
                             .formats = RegionalFormats::OfSystem(),
                             .update_key = BuiltInUpdateKey()},
                            {prompts, clock, launcher});
    const bool track_named = argc > 1 && *argv[1] != '\0';
    application.Start(track_named ? std::filesystem::absolute(argv[1]) : std::filesystem::path());
    application.RunUntilClosed();
  } catch (const std::exception& error) {
    prompts.ShowError(error.what());
  }
  return 0;
}
