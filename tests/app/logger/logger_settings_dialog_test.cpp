#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/file_faults.h"

namespace velarion {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class LoggerSettingsTest : public testing::Test {
 protected:
  QWidget& OpenWithLogger(std::string_view head) {
    volume_.Write("TRIP.PVX", head);
    app_.Start().workspace().volumes = [this] { return std::vector{volume_.path()}; };
    app_.Trigger("LogSetting");
    return *ShownWindow("TForm17");
  }
  std::string Written() const { return ReadFile(volume_ / "chgs1.txt"); }

  TempFolder volume_;
  RunningApp app_{{.settings = "[File]\nsecType=500\nspeed1Type=17\n"}};
};

TEST_F(LoggerSettingsTest, SavesTheIntervalAndRemembersIt) {
  QWidget& dialog = OpenWithLogger("ParvelleV1.02000");
  EXPECT_EQ(Find<QComboBox>(dialog, "disk").currentText(), "E");
  EXPECT_EQ(Find<QComboBox>(dialog, "secCB1").currentText(), "4");
  Find<QComboBox>(dialog, "secCB1").setCurrentText("120");
  Click(dialog, "SavelogPara");

  EXPECT_EQ(Written(), "\x78\0"s);
  EXPECT_EQ(Find<QLabel>(dialog, "checksec").text(), "120");
  Screenshot(dialog, "logger-settings");
  dialog.close();
  EXPECT_THAT(ReadFile(app_.folders.settings_file()), HasSubstr("secType=119\r\nspeed1Type=0\r\n"));
}

TEST_F(LoggerSettingsTest, TheLongerLayoutsCarryTheHiddenSettings) {
  QWidget& dialog = OpenWithLogger("ParvelleV2.00000");
  Click(dialog, "Button1");
  EXPECT_EQ(Written(), "#\x04\x56*________*");

  QTest::keyClicks(&Find<QLineEdit>(dialog, "Edit1"), "An*na");
  EXPECT_THAT(app_.prompts.messages, ElementsAre("不允許輸入之字元"));
  Find<QComboBox>(dialog, "RadioGroup1").setCurrentText("miles/hr");
  Find<QCheckBox>(dialog, "CheckBox1").setChecked(true);
  Find<QPushButton>(dialog, "Button2").click();
  EXPECT_EQ(Written(), "#\x04\x11\x02\x08*____Anna*}");
  EXPECT_EQ(Find<QLabel>(dialog, "Label7").text(), "KD____Anna");
}

TEST_F(LoggerSettingsTest, AFailedSaveIsReportedAndShowsNoReadBack) {
  QWidget& dialog = OpenWithLogger("ParvelleV1.01000");
  Click(dialog, "SavelogPara");
  {
    const FileFaults write_protected(volume_.path(), FileFaults::ReadOnly());
    Click(dialog, "SavelogPara");
  }
  EXPECT_FALSE(Find(dialog, "checksec").isVisible());

  Find<QComboBox>(dialog, "disk").setCurrentText("C");
  Click(dialog, "SavelogPara");
  EXPECT_THAT(app_.prompts.messages,
              ElementsAre(HasSubstr("chgs1.txt"), "There is no removable drive C:."));
}

TEST_F(LoggerSettingsTest, WithoutALoggerNothingCanBeSaved) {
  QWidget& dialog = OpenWithLogger("something else..");
  EXPECT_FALSE(Find(dialog, "SavelogPara").isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(ShownWindow("TForm17"), nullptr);
}

}  // namespace
}  // namespace velarion
