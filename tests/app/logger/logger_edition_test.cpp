#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>

#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "trip/program/language_choice.h"

namespace velarion {
namespace {

using testing::IsEmpty;

int TopOf(RunningApp& app, const char* name) {
  QWidget& step = app.Find(name);
  EXPECT_TRUE(step.isVisible()) << name;
  return step.mapTo(&app.window(), QPoint()).y();
}

// In the serial logger's edition its group is the first step, at the top of the column, and the
// steps after it count on from 2.
TEST(LoggerEdition, PutsTheLoggerFirstAndNumbersTheStepsAfterIt) {
  RunningApp app({.edition = {.hide_logger_box = false}});
  app.Start();
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox4").title(), "1.Download && Erase");
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title(), "2.Open Track File");
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox2").title(), "3.Open Photo Files");
  EXPECT_EQ(app.Find<QAction>("BitBtn9").text(), "4.Automatic Combine");
  EXPECT_LT(TopOf(app, "GroupBox4"), TopOf(app, "GroupBox1"));
  EXPECT_LT(TopOf(app, "GroupBox1"), TopOf(app, "GroupBox2"));
  EXPECT_LT(TopOf(app, "GroupBox2"), TopOf(app, "GroupBox16"));
}

// Nothing is cut or overlaps, in either mode and in every language; nor in the settings dialog.
TEST(LoggerEdition, FitsInBothModesAndEveryLanguage) {
  RunningApp app({.edition = {.hide_logger_box = false}});
  app.Start();
  for (const std::filesystem::path& language : ListLanguageFiles(app.folders)) {
    const std::string name = "logger-edition_" + language.stem().string();
    app.window().context().Run([&] { ApplyLanguage(app.workspace(), language); });
    for (const int mode : {0, 1}) {
      app.Find<QComboBox>("ComboBox5").setCurrentIndex(mode);
      EXPECT_THAT(LayoutFaults(app.window()), IsEmpty()) << name << " mode " << mode;
      Screenshot(app.window(), name + "_mode" + std::to_string(mode));
    }
    app.Trigger("LogSetting");
    QWidget* dialog = ShownWindow("TForm17");
    ASSERT_TRUE(dialog);
    EXPECT_THAT(LayoutFaults(*dialog), IsEmpty()) << name;
    Screenshot(*dialog, name + "_TForm17");
    dialog->close();
  }
}

}  // namespace
}  // namespace velarion
