/*
 * Opens the logger settings dialog against a temporary folder that stands for a removable volume,
 * then compares the widgets, the bytes written to chgs1.txt and the settings file. The head of
 * TRIP.PVX decides what the dialog recognises: a known one lets it save, an unknown or unreadable
 * one leaves the save button disabled. File faults last for one block, so the same dialog can be
 * tried again afterwards. The last test covers the first start, where the dialog is modal and must
 * close before the start goes on.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/file_faults.h"
#include "support/source_tree.h"

namespace velarion {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class LoggerSettingsTest : public testing::Test {
 protected:
  // The heads passed in are 16 bytes long. The file is written before the program starts, so it is
  // there whenever the dialog looks for it.
  QWidget& OpenWithLogger(std::string_view head) {
    volume_.Write("TRIP.PVX", head);
    app_.Start();
    app_.Trigger("LogSetting");
    return *ShownWindow("TForm17");
  }
  std::string Written() const { return ReadFile(volume_ / "chgs1.txt"); }

  // Declared before app_, whose initializer needs its path. It is also destroyed after app_, so
  // the folder outlives the program that uses it.
  TempFolder volume_;
  RunningApp app_{
      {.settings = "[File]\nsecType=500\nspeed1Type=17\n", .volumes = {volume_.path()}}};
};

TEST_F(LoggerSettingsTest, SavesTheIntervalAndRemembersIt) {
  QWidget& dialog = OpenWithLogger("ParvelleV1.02000");
  EXPECT_EQ(Find<QComboBox>(dialog, "disk").currentText(), "E");
  // The stored secType=500 is not taken over; the list shows 4 instead.
  EXPECT_EQ(Find<QComboBox>(dialog, "secCB1").currentText(), "4");
  Find<QComboBox>(dialog, "secCB1").setCurrentText("120");
  Click(dialog, "SavelogPara");

  // 120 is 0x78, followed by a zero byte. The s suffix keeps that zero in the expected text, where
  // a plain literal would end before it.
  EXPECT_EQ(Written(), "\x78\0"s);
  EXPECT_EQ(Find<QLabel>(dialog, "checksec").text(), "120");
  Screenshot(dialog, "logger-settings");
  dialog.close();
  // The interval is stored one lower than it is shown, 120 as 119, and the speed1Type=17 of the
  // start has become 0.
  EXPECT_THAT(ReadFile(app_.folders.settings_file()), HasSubstr("secType=119\r\nspeed1Type=0\r\n"));
}

TEST_F(LoggerSettingsTest, ALoggerWithAFixedSpeedShowsItAndStoresNone) {
  QWidget& dialog = OpenWithLogger("ParvelleV3.00\0ab"s);
  const auto& kilometres = Find<QComboBox>(dialog, "speedCB1");
  EXPECT_EQ(kilometres.currentText(), "10");
  EXPECT_FALSE(kilometres.isEnabled());
  Click(dialog, "SavelogPara");
  EXPECT_EQ(Written(), "\x04\0"s);
  dialog.close();
  const std::string settings = ReadFile(app_.folders.settings_file());
  EXPECT_THAT(settings, HasSubstr("speed1Type=0\r\n"));
  EXPECT_THAT(settings, HasSubstr("Speed2ype=0\r\n"));
}

TEST_F(LoggerSettingsTest, TheLongerLayoutsCarryTheHiddenSettings) {
  QWidget& dialog = OpenWithLogger("ParvelleV2.00000");
  Click(dialog, "Button1");
  // With no name typed, the eight places between the two stars are filled with underscores.
  EXPECT_EQ(Written(), "#\x04\x56*________*");

  // The star encloses the name in the written bytes, and typing it is refused with one message.
  // The other four letters stay and are padded on the left to eight, which gives ____Anna.
  QTest::keyClicks(&Find<QLineEdit>(dialog, "Edit1"), "An*na");
  EXPECT_THAT(app_.prompts.messages, ElementsAre("不允許輸入之字元"));
  Find<QComboBox>(dialog, "RadioGroup1").setCurrentText("miles/hr");
  Find<QCheckBox>(dialog, "CheckBox1").setChecked(true);
  Find<QPushButton>(dialog, "Button2").click();
  EXPECT_EQ(Written(), "#\x04\x11\x02\x08*____Anna*}");
  EXPECT_EQ(Find<QLabel>(dialog, "Label7").text(), "KD____Anna");
}

// The head of a track file is only read, so a write-protected logger is still known.
TEST_F(LoggerSettingsTest, AFailedSaveIsReportedAndShowsNoReadBack) {
  volume_.Write("TRIP.PVX", "ParvelleV1.01000");
  app_.Start();
  QWidget* dialog = nullptr;
  {
    const FileFaults write_protected(volume_.path(), FileFaults::ReadOnly());
    app_.Trigger("LogSetting");
    dialog = ShownWindow("TForm17");
    ASSERT_TRUE(dialog);
    Click(*dialog, "SavelogPara");
  }
  EXPECT_FALSE(Find(*dialog, "checksec").isVisible());
  EXPECT_FALSE(FileExists(volume_ / "chgs1.txt"));
  // The fault ended with the block, so this save succeeds and adds no message to the list checked
  // at the end.
  Click(*dialog, "SavelogPara");
  EXPECT_TRUE(Find(*dialog, "checksec").isVisible());

  // Only the letters of removable volumes can be chosen; one that has gone is refused.
  auto& disk = Find<QComboBox>(*dialog, "disk");
  const auto* letters = qobject_cast<const QStandardItemModel*>(disk.model());
  for (int position = 0; position < disk.count(); ++position) {
    EXPECT_EQ(letters->item(position)->isEnabled(), disk.itemText(position) == "E")
        << disk.itemText(position).toStdString();
  }
  // A disabled item stops the user but not setCurrentText, so the refusal of a missing drive can
  // be reached from here.
  disk.setCurrentText("C");
  Click(*dialog, "SavelogPara");
  EXPECT_FALSE(Find(*dialog, "checksec").isVisible());
  EXPECT_THAT(app_.prompts.messages,
              ElementsAre(HasSubstr("chgs1.txt"), "There is no removable drive C:."));
}

TEST_F(LoggerSettingsTest, WithoutALoggerNothingCanBeSaved) {
  QWidget& dialog = OpenWithLogger("something else..");
  EXPECT_FALSE(Find(dialog, "SavelogPara").isEnabled());
  EXPECT_EQ(Find<QComboBox>(dialog, "disk").currentText(), "E");  // the drive of the track file
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(ShownWindow("TForm17"), nullptr);
}

TEST_F(LoggerSettingsTest, ATrackFileThatCannotBeReadIsReportedAndNothingCanBeSaved) {
  volume_.Write("TRIP.PVX", "ParvelleV1.01000");
  app_.Start();
  {
    const FileFaults unreadable(volume_ / "TRIP.PVX", FileFaults::FailCall(1));
    app_.Trigger("LogSetting");
  }
  QWidget* dialog = ShownWindow("TForm17");
  ASSERT_TRUE(dialog);
  EXPECT_THAT(app_.prompts.messages, ElementsAre(HasSubstr("TRIP.PVX")));
  // Checked after the fault has ended: the button stays disabled although the file could be read
  // again.
  EXPECT_FALSE(Find(*dialog, "SavelogPara").isEnabled());
}

// The first run shows the dialog and waits for it. With no logger there is nothing to set, and
// the start goes on as soon as the user closes it: here the track named on the command line.
TEST(LoggerSettingsAtFirstRun, WithoutALoggerClosesAtOnceAndTheStartGoesOn) {
  const TempFolder stick;  // a removable volume with no track file
  stick.Write("holiday.jpg", "");
  RunningApp app({.settings = "[File]\nsetPath=24\n",
                  .first_run = true,
                  .track_file = SourceTree() / "samples/north-coast.pvx",
                  .volumes = {stick.path()}});
  app.Start();
  QWidget* picker = ShownWindow("TlanguageFm");
  ASSERT_TRUE(picker);

  bool closed_at_once = false;
  // Both handlers are set before the picker closes, because that lets the start go on to these
  // windows. The flags begin as false, so a window that never appears fails the test.
  app.WhenShown("TForm17", [&](QWidget& dialog) {
    EXPECT_TRUE(dialog.isModal());
    for (const char* name : {"SavelogPara", "secCB1", "disk", "RadioGroup1"}) {
      EXPECT_FALSE(Find(dialog, name).isEnabled()) << name;
    }
    EXPECT_EQ(Find<QComboBox>(dialog, "disk").currentText(), "H");  // 24 is no letter
    QTest::keyClick(&dialog, Qt::Key_Escape);
    closed_at_once = !ShownWindow("TForm17");
  });
  bool track_offered = false;
  app.WhenShown("TForm16", [&](QWidget& chooser) {
    track_offered = true;
    chooser.close();
  });
  picker->close();
  ASSERT_TRUE(WaitFor([&] { return track_offered; }));
  EXPECT_TRUE(closed_at_once);
  EXPECT_FALSE(app.workspace().first_run.logger_settings);
  EXPECT_THAT(app.prompts.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace velarion
