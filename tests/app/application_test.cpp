/*
 * Starts the whole application in a temporary setting and works its widgets by object name. The
 * tests cover what must survive a restart, a service that does not answer properly, damaged files
 * and a full disk, a track given at the start, and the echo test. RunningApp carries the folders,
 * settings and recorded prompts from one Start to the next, so a test can close the program and
 * look at what it left behind. Changes to folders or settings have to come before the Start that
 * is to see them.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "support/file_faults.h"
#include "support/scripted_server.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The shipped files without one language, which the picker then cannot apply.
void ShipWithout(RunningApp& app, const char* language) {
  // Works on a copy, so the real shipped files stay whole. The removal is asserted because a
  // misspelt file name would otherwise leave the language in place and the test without its point.
  // Call it before Start, as it swaps the shipped folder.
  const std::filesystem::path shipped = app.folder / "shipped";
  std::filesystem::create_directories(shipped);
  for (const char* folder : {"language", "JPG", "JPG1"}) {
    std::filesystem::copy(app.folders.shipped / folder, shipped / folder,
                          std::filesystem::copy_options::recursive);
  }
  ASSERT_TRUE(std::filesystem::remove(shipped / "language" / language));
  app.folders.shipped = shipped;
}

TEST(Application, FirstRunChoicesAreFoundAgainAtTheNextStart) {
  // The unknown key stands for settings the program does not understand: it must still be in the
  // file after the program has rewritten it.
  RunningApp app({.settings = "[Other]\r\nUnknown=kept\r\n", .first_run = true});
  ShipWithout(app, "zqdkk.ini");
  app.Start().WaitForMap();
  QWidget* picker = ShownWindow("TlanguageFm");
  ASSERT_TRUE(picker);
  EXPECT_THAT(LayoutFaults(*picker), IsEmpty());
  Screenshot(*picker, "picker");

  // The handlers are connected before the picker is clicked, so that an action triggered by that
  // click is not missed.
  bool logger_settings_shown = false;
  QObject::connect(&app.Find<QAction>("LogSetting"), &QAction::triggered,
                   [&] { logger_settings_shown = true; });
  app.WhenShown("TForm17", &QWidget::close);
  int update_checks = 0;
  QObject::connect(&app.Find<QAction>("VersionCheck"), &QAction::triggered,
                   [&] { ++update_checks; });
  // The language file behind this button was removed, so the picker has to stay open and the
  // update check must not start. The next click, on an installed language, lets both go on.
  Click(*picker, "dan");
  EXPECT_TRUE(picker->isVisible());
  EXPECT_EQ(update_checks, 0);
  Click(*picker, "ct");
  EXPECT_EQ(update_checks, 1);
  ASSERT_TRUE(WaitFor([&] { return logger_settings_shown; }));
  // The title is in traditional characters here and in simplified ones after the restart, so the
  // choices made in between must replace the picker's language.
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title(), "1.開啟軌跡檔");

  app.Find<QComboBox>("ComboBox5").setCurrentIndex(1);
  app.Find<QComboBox>("ChooseSpeed").setCurrentIndex(2);
  app.Click("SpeedButton6");
  // Takes the last radio button of the group, which has to come back as miles after the restart.
  app.Find("Speed_Unit").findChildren<QRadioButton*>().back()->click();
  app.Click("BitBtn13");
  app.Close();
  EXPECT_FALSE(FileExists(app.folders.program / "GMap_init.html"));
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("Unknown=kept"));

  // The same folders are used again, so this start reads what the first run saved. The picker must
  // stay away because a language is now stored.
  app.Start();
  EXPECT_FALSE(ShownWindow("TlanguageFm"));
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title(), "1.打开轨迹文件");
  EXPECT_EQ(app.Find<QComboBox>("ComboBox5").currentIndex(), 1);
  EXPECT_EQ(app.Find<QComboBox>("ChooseSpeed").currentIndex(), 2);
  EXPECT_EQ(app.workspace().options.speed_unit, SpeedUnit::kMiles);
  EXPECT_THAT(app.prompts.messages, IsEmpty());
}

TEST(Application, WithoutTheServiceItSaysSoAndStillSavesAtClosing) {
  // Three kinds of failure are tried: a port where no server is expected, a server that answers
  // with an error page, and one that accepts a request but sends nothing.
  const ScriptedServer refusing(
      ScriptedServer::Always(ScriptedServer::Reply("<h1>Not Found</h1><p>No such page</p>")));
  const ScriptedServer silent(ScriptedServer::Always(std::nullopt));
  RunningApp app;
  for (const std::string& host : {std::string("127.0.0.1:1"), refusing.Host(), silent.Host()}) {
    SCOPED_TRACE(host);
    // Written anew for each host. Otherwise the Stop_Time=42 saved in the first round would still
    // be there, and the check at the end of later rounds would prove nothing.
    app.folder.Write(app.folders.settings_file(),
                     "[Info]\nsetLanguage=1\nsetSec=1\n"
                     "[Service]\nServiceHost=" +
                         host);
    // The silent server can only be given up by running out of time, so a short probe keeps the
    // start well under the 3 s allowed.
    app.waits.probe = 300ms;
    app.prompts.messages.clear();
    const auto start = std::chrono::steady_clock::now();
    app.Start();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_THAT(app.prompts.messages, ElementsAre("No internet"));
    for (const char* name : {"SpeedButton14", "SpeedButton23", "Link_FAQ", "Button24", "Button25",
                             "BitBtn25", "suiPicasa"}) {
      EXPECT_FALSE(app.Find(name).isEnabled()) << name;
    }

    // Changed in memory, without a widget, so the value has to reach the file through the save at
    // closing.
    app.workspace().options.stop_time = 42;
    app.Close();
    EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("Stop_Time=42"));
  }
}

TEST(Application, NeitherJunkNorAFullDiskStopsIt) {
  using namespace std::string_literals;
  // The s suffix gives the string its full length. As a plain literal it would end at the zero
  // byte in front, and the settings would be empty.
  RunningApp app({.settings = "\0\xFF\xFE[[=\r\r\n=\n[Generate]\nIntervalSec=soon\n"s});
  app.folders.shipped = app.folder / "shipped";
  app.folder.Write("shipped/language/empty.ini", "");
  app.folder.Write("shipped/language/zqcht.ini", "\0\xFF\x01[Main_Form\n\x80=\x81"s);
  app.Start();
  EXPECT_EQ(app.window().windowTitle(), "Parvelle Trailvista");
  // "soon" is no number, so the interval must be 600 instead.
  EXPECT_EQ(app.workspace().options.interval_seconds, 600);
  app.Find<QAbstractButton>("BitBtn2").click();
  EXPECT_TRUE(app.workspace().language.IsChinese());
  // The language counts as Chinese although its file is junk, and the texts fall back to English.
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title(), "1.Open Track File");
  app.Find<QAbstractButton>("BitBtn11").click();  // Danish is not installed
  EXPECT_EQ(app.workspace().language.file().filename(), "zqcht.ini");

  // Read before the disk is made full, to compare with at the end. The faults last until the test
  // ends, so the save at closing meets them too, and neither failed save may shorten or empty the
  // file.
  const std::string stored = ReadFile(app.folders.settings_file());
  const FileFaults faults(app.folders.settings_file().parent_path(), FileFaults::FullDisk());
  app.Find<QComboBox>("ComboBox5").setCurrentIndex(1);
  EXPECT_THAT(app.prompts.messages, ElementsAre(HasSubstr("No space left")));
  app.Close();
  EXPECT_EQ(ReadFile(app.folders.settings_file()), stored);
}

TEST(Application, OpensTheTrackOfTheCommandLineOnceAndLocksTheLanguage) {
  // Declared before the app, so the folder with the track is removed after the app is gone. The
  // space in the file name checks that the path arrives in one piece.
  const TempFolder logger;
  RunningApp app(
      {.professional = true,
       .track_file = logger.Write("a trip.pvx", TrackBuilder().Start().Walk(9).bytes())});
  app.Start().WaitForMap();
  EXPECT_THAT(app.prompts.questions, ElementsAre("Loading photos now?"));
  EXPECT_FALSE(app.Find("BitBtn12").isEnabled());
  for (const char* name : {"SpeedButton8", "SpeedButton9", "SpeedButton16", "SpeedButton17"}) {
    EXPECT_TRUE(app.Find(name).isEnabled()) << name;
  }
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());

  // A copy, because the paths are needed after Close. The text file and the small page must be
  // gone by then, while the track page stays.
  const Trip trip = app.workspace().trip;
  app.Close();
  EXPECT_FALSE(FileExists(trip.track->text_file));
  EXPECT_FALSE(FileExists(trip.pages.track_small_page));
  EXPECT_TRUE(FileExists(trip.pages.track_page));
}

TEST(Application, FailedEchoTestEndsTheOnlineRun) {
  RunningApp app;
  // A successful test disables its own action. BitBtn31 is triggered next so that BitBtn30 can run
  // again, this time with the service stopped.
  app.Start().Trigger("BitBtn30");
  EXPECT_FALSE(app.Find<QAction>("BitBtn30").isEnabled());
  app.Trigger("BitBtn31");

  app.service.Stop();
  app.Trigger("BitBtn30");
  EXPECT_THAT(app.prompts.messages, ElementsAre("No internet"));
  EXPECT_FALSE(app.Find("Link_FAQ").isEnabled());
}

TEST(Application, EchoTestWithoutAPortDoesNothing) {
  // One port is empty and one is not a number. In both cases the two actions must keep their
  // state, without a message.
  for (const char* port : {"", "eighty"}) {
    SCOPED_TRACE(port);
    RunningApp app({.settings = std::string("EchoPort=") + port + "\r\n"});
    app.Start().Trigger("BitBtn30");
    EXPECT_TRUE(app.Find<QAction>("BitBtn30").isEnabled());
    EXPECT_FALSE(app.Find<QAction>("BitBtn31").isEnabled());
    EXPECT_TRUE(app.workspace().online);
    EXPECT_THAT(app.prompts.messages, IsEmpty());
  }
}

}  // namespace
}  // namespace velarion
