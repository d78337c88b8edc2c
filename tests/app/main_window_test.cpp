#include <gmock/gmock.h>

#include <QComboBox>

#include "app/support/running_app.h"

namespace velarion {
namespace {

TEST(MainWindow, EveryPageFitsTheScreenInBothModes) {
  RunningApp app({.professional = true});
  app.Start();
  for (const int mode : {1, 0}) {
    app.Find<QComboBox>("ComboBox5").setCurrentIndex(mode);
    for (int page = 0; page <= static_cast<int>(MainPage::kChart); ++page) {
      app.window().ShowPage(static_cast<MainPage>(page));
      Screenshot(app.window(), "mode" + std::to_string(mode) + "_page" + std::to_string(page));
    }
  }
}

}  // namespace
}  // namespace velarion
