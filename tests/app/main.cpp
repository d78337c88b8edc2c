#include <gtest/gtest.h>

#include <QApplication>

#include "app/web/web_engine.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  velarion::PrepareWebEngine();
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
