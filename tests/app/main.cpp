/*
 * Prepares a display without a screen and a private home for settings and caches, then runs the
 * tests inside one QApplication. The environment must be complete before that object is made,
 * because Qt reads it then.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "app/look/theme.h"
#include "app/web/web_engine.h"
#include "support/temp_folder.h"

namespace {

// Without a display. VELARION_SCREEN, such as "1920x1080", chooses another screen than 1024x768.
void UseOffscreenDisplay(const velarion::TempFolder& folder) {
  // "1920x1080" splits into 1920 and 1080, the width and the height.
  const QStringList size = qEnvironmentVariable("VELARION_SCREEN", "1024x768").split('x');
  const QString screens =
      QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
          .arg(size.first(), size.last());
  const std::string file = folder.Write("screens.json", screens.toStdString());
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).c_str());
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Holds the screen description and the XDG folders, so it has to live until the tests have
  // ended.
  const velarion::TempFolder folder;
  UseOffscreenDisplay(folder);
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(name, folder.path().c_str());
  }
  velarion::PrepareWebEngine();
  const QApplication application(argc, argv);
  velarion::ApplyTheme();
  return RUN_ALL_TESTS();
}
