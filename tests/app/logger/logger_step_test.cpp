/*
 * Runs the download and erase step against a simulated serial logger and checks the messages, the
 * files in the download folder and the commands the logger received. LinkedApp starts the program,
 * hands it the simulated device and clicks the link button; a test then waits for the link,
 * downloads, and looks at what was kept. The logger's command list grows over the whole test, so
 * it also proves what was not sent, above all an erase after a failed download. The parameterised
 * test takes one fault at a time, either on the line or in the file system.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/support/running_app.h"
#include "support/file_faults.h"
#include "support/old_log_builder.h"
#include "support/simulated_logger.h"

namespace velarion {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

const DateTime kStart = *MakeDateTime({2010, 5, 1, 8});

// The serial logger's edition, connected to a logger, with every question answered Yes.
class LinkedApp : public RunningApp {
 public:
  // The link times are set before the start, and the device and dump type before the click that
  // opens the link. The cast needs DumpType to keep the order of the entries in Radio_DumpType1.
  LinkedApp(const std::string& memory, LoggerFault fault, DumpType dump_type = DumpType::kAllData,
            Edition edition = {.hide_logger_box = false})
      : RunningApp({.edition = edition}), logger(memory, fault) {
    waits.logger_link = SimulatedLogger::TimesFor(fault);
    Start();
    workspace().serial_devices = logger.AsOnlyDevice();
    Find<QComboBox>("Radio_DumpType1").setCurrentIndex(static_cast<int>(dump_type));
    Click("Button_Link");
  }

  // An idle program is not enough: the download button is enabled only once the link is up. The
  // result must be checked, since a timeout gives false.
  [[nodiscard]] bool WaitUntilReady() {
    return WaitFor([&] { return IsIdle() && Find<QAction>("btnEraseLog").isEnabled(); });
  }

  // Returns when the program has had its say about the download.
  void Download() {
    // An ASSERT in here leaves only this helper, and the calling test goes on. The wait below
    // needs an empty message list beforehand, or an older message would end it early.
    ASSERT_TRUE(WaitUntilReady());
    // In spite of the names, btnEraseLog starts the download and btnDumplog erases, as the
    // logger's command list shows.
    Trigger("btnEraseLog");
    ASSERT_TRUE(WaitFor([&] { return IsIdle() && !prompts.messages.empty(); }));
  }

  // Has to run before the download, because the erase follows on from it without another click.
  void OfferErasing() {
    Trigger("chk_EraseLog");
    prompts.answers = {true};
  }

  bool IsIdle() { return !window().context().busy(); }
  QString Text(const char* label) { return Find<QLabel>(label).text(); }
  auto Downloads() const { return FolderContents(folders.downloads()); }

  SimulatedLogger logger;
};

TEST(LoggerStep, DownloadsOpensAndErasesAFullLogger) {
  const std::string memory = OldLogWalk(*MakeDateTime({2010, 5, 1}), 65'000);
  LinkedApp app(memory, LoggerFault::kNone);
  ASSERT_TRUE(app.WaitUntilReady());
  EXPECT_EQ(app.Text("Label_LogBuffer"), "12.34 %");
  EXPECT_FALSE(app.Find("SpeedButton14").isEnabled());
  EXPECT_FALSE(app.Find("RateBox").isEnabled());
  EXPECT_FALSE(app.Find("btnDumplog").isEnabled());

  app.Download();
  EXPECT_THAT(app.prompts.messages, ElementsAre("65000 Waypoints download finished"));
  // A record takes 19 bytes, so this is 1,235,000 bytes; comparing inside EXPECT_TRUE keeps a
  // mismatch from printing them. The date in the name is not that of the records, which begin in
  // 2010.
  EXPECT_TRUE(app.Downloads().at("ID00000_on_20240601.dat") == memory);
  EXPECT_FALSE(app.Downloads().contains("tmp.dat"));
  EXPECT_EQ(app.workspace().trip.track.value().points.size(), 65'000);
  EXPECT_EQ(app.Text("Label_LogAvailable"), "65000");
  app.WaitForMap();
  Screenshot(app.window(), "logger-edition");
  Screenshot(app.Find("GroupBox4"), "logger-downloaded");

  // Erasing takes two Yes answers. The first click gets Yes and then No and sends nothing, so the
  // command list below holds a single erase.
  app.prompts.answers = {true, false};
  app.Click("btnDumplog");
  app.prompts.answers = {true, true};
  app.Click("btnDumplog");
  ASSERT_TRUE(WaitFor([&] { return app.Text("show_status") == "Erase Log Success"; }));
  EXPECT_EQ(app.Text("Label_LogBuffer"), "0.00%");
  EXPECT_THAT(app.logger.Commands(), ElementsAre("status 4800", "download 4800", "erase 4800"));

  // With the link up, the same button disconnects and frees the port list and the open command.
  app.Click("Button_Link");
  EXPECT_TRUE(app.Find("PortBox").isEnabled());
  EXPECT_TRUE(app.Find("SpeedButton14").isEnabled());
}

TEST(LoggerStep, SplitsWhatComesOverANoisyOrSlowLineAndThenErases) {
  // Two tagged records a day apart, so that splitting by date and splitting by tag both give two
  // files of one record each.
  const std::string first = OldLogBytes({.utc = kStart, .tag = true});
  const std::string second = OldLogBytes({.utc = kStart + std::chrono::days(1), .tag = true});
  for (const auto& [fault, type, first_name, second_name] :
       {std::tuple(LoggerFault::kNoise, DumpType::kByDate, "ID00000_20100501.dat",
                   "ID00000_20100502.dat"),
        std::tuple(LoggerFault::kByteByByte, DumpType::kByTag, "ID00000_00_20100501.dat",
                   "ID00000_01_20100502.dat")}) {
    LinkedApp app(first + second, fault, type);
    app.OfferErasing();
    // There is no Download() here: the timer is started and the test only waits for the erase that
    // follows the download.
    app.Find<QTimer>("Timer2").start();

    ASSERT_TRUE(WaitFor([&] { return app.Text("show_status") == "Erase Log Success"; }));
    EXPECT_THAT(app.Downloads(), Contains(Pair(first_name, first)));
    EXPECT_THAT(app.Downloads(), Contains(Pair(second_name, second)));
    // Of the two parts, the later one is opened as the track.
    EXPECT_EQ(app.workspace().trip.track.value().file.filename(), second_name);
  }
}

struct FailedDownload {
  const char* name;
  LoggerFault fault;
  // Counted out of the ten records in the logger's memory.
  size_t records_kept;
  // The default names no file that a download writes, so rows with a fault on the line have no
  // file fault.
  const char* unwritable = "nothing";
  FileCall failing_call = FileCall::kWrite;
};

class LoggerStepFault : public testing::TestWithParam<FailedDownload> {};

TEST_P(LoggerStepFault, IsNoSuccessAndErasesNothing) {
  const FailedDownload& failure = GetParam();
  LinkedApp app(OldLogWalk(kStart, 10), failure.fault);
  // An errno value makes the call fail and 0 lets it through, so a row breaks one kind of call
  // only.
  const FileFaults faults(app.folders.downloads() / failure.unwritable,
                          [&](FileCall call) { return call == failure.failing_call ? ENOSPC : 0; });
  app.OfferErasing();
  app.Download();

  EXPECT_THAT(app.prompts.messages.back(), StartsWith("Storing Error!"));
  EXPECT_THAT(app.prompts.messages, Each(Not(HasSubstr("download finished"))));
  EXPECT_EQ(app.Text("show_status"), "");
  // A Yes lies ready, yet the question about erasing must not even be asked.
  EXPECT_THAT(app.prompts.questions, IsEmpty());
  size_t bytes_kept = 0;
  for (const auto& [name, bytes] : app.Downloads()) bytes_kept += bytes.size();
  // Adds up the files in the folder, whatever they are called. DamagedFrame, for example, keeps 9
  // records, which is 171 bytes.
  EXPECT_EQ(bytes_kept, failure.records_kept * 19);

  // Whether the link is still up or not, its button works and frees the rest.
  if (app.Find<QPushButton>("Button_Link").text() == "Disconnect") {
    ASSERT_TRUE(app.WaitUntilReady());
    // Erase Only waits for a download or an erase that reached the logger.
    const bool sent = failure.failing_call != FileCall::kCreate;
    EXPECT_EQ(app.Find("btnDumplog").isEnabled(), sent);
    if (failure.fault == LoggerFault::kDamagesFrame)
      Screenshot(app.Find("GroupBox4"), "logger-failed");
    app.Click("Button_Link");
  }
  EXPECT_TRUE(app.Find("Button_Link").isEnabled());
  EXPECT_TRUE(app.Find("PortBox").isEnabled());
  EXPECT_TRUE(app.Find("RateBox").isEnabled());
  EXPECT_TRUE(app.Find("SpeedButton14").isEnabled());

  // A logger that is still there can be linked again.
  app.Click("Button_Link");
  // An unplugged logger lets the new attempt fall back to Connect; the others answer a fresh
  // status request.
  if (failure.fault == LoggerFault::kUnplugged) {
    EXPECT_TRUE(WaitFor([&] { return app.Find<QPushButton>("Button_Link").text() == "Connect"; }));
  } else {
    ASSERT_TRUE(app.WaitUntilReady());
    EXPECT_EQ(app.logger.Commands().back(), "status 4800");
  }
  // Covers the second link as well as the failed download.
  EXPECT_THAT(app.logger.Commands(), Each(Not(StartsWith("erase"))));
}

// NoSync and FailedSplit keep all ten records and still count as failures: complete data is no
// success until it is synced and split.
INSTANTIATE_TEST_SUITE_P(
    , LoggerStepFault,
    testing::Values(FailedDownload{"Ignored", LoggerFault::kIgnoresDownload, 0},
                    FailedDownload{"Refused", LoggerFault::kRefusesDownload, 0},
                    FailedDownload{"DamagedFrame", LoggerFault::kDamagesFrame, 9},
                    FailedDownload{"SkippedRecord", LoggerFault::kSkipsRecord, 9},
                    FailedDownload{"StoppedEarly", LoggerFault::kStopsEarly, 5},
                    FailedDownload{"Unplugged", LoggerFault::kUnplugged, 5},
                    FailedDownload{"NoFile", LoggerFault::kNone, 0, "tmp.dat", FileCall::kCreate},
                    FailedDownload{"FullDisk", LoggerFault::kNone, 0, "tmp.dat"},
                    FailedDownload{"NoSync", LoggerFault::kNone, 10, "tmp.dat", FileCall::kSync},
                    FailedDownload{"FailedSplit", LoggerFault::kNone, 10, "ID", FileCall::kRename}),
    [](const auto& test) { return test.param.name; });

TEST(LoggerStep, AnEditionThatTakesNmeaTextLeavesTheDownloadWhole) {
  const std::string memory = OldLogWalk(kStart, 10) + OldLogBytes({.utc = kStart, .tag = true});
  LinkedApp app(memory, LoggerFault::kNone, DumpType::kByTag,
                {.hide_logger_box = false, .nmea_input_mode = true});
  app.Download();
  // Ten records and a tagged one make 11. Splitting by tag was chosen, but they stay together in
  // tmp.dat and no track is opened.
  EXPECT_THAT(app.prompts.messages, ElementsAre("11 Waypoints download finished"));
  EXPECT_THAT(app.Downloads(), ElementsAre(Pair("tmp.dat", memory)));
  EXPECT_FALSE(app.workspace().trip.track);
}

TEST(LoggerStep, KeepsWhatAnEarlierDownloadLeft) {
  LinkedApp app("", LoggerFault::kNone);
  app.folder.Write(app.folders.downloads() / "tmp.dat", "earlier records");
  app.Download();
  EXPECT_THAT(app.prompts.messages, ElementsAre("0 Waypoints download finished"));
  // The older file is moved to tmp_2.dat rather than overwritten, and the empty download leaves no
  // file of its own.
  EXPECT_THAT(app.Downloads(), ElementsAre(Pair("tmp_2.dat", "earlier records")));
  EXPECT_FALSE(app.workspace().trip.track);
}

TEST(LoggerStep, AMuteLoggerOrAMissingPortLeavesTheLinkDown) {
  LinkedApp app("", LoggerFault::kMute);
  // The port list alone could be enabled before the attempt has begun; a received command proves
  // that it was made.
  ASSERT_TRUE(
      WaitFor([&] { return app.Find("PortBox").isEnabled() && !app.logger.Commands().empty(); }));
  EXPECT_THAT(app.logger.Commands(), ElementsAre("status 4800"));

  app.Find<QComboBox>("PortBox").setCurrentText("COM2");
  app.Click("Button_Link");
  EXPECT_EQ(app.Find<QPushButton>("Button_Link").text(), "Connect");
  EXPECT_TRUE(app.Find("SpeedButton14").isEnabled());
  EXPECT_THAT(app.prompts.messages, IsEmpty());
}

}  // namespace
}  // namespace velarion
