/*
 * Converts an old log file while a simulated logger is being linked, then downloads from that
 * logger. It shows that the conversion neither breaks the link nor causes a second one.
 */
#include <gmock/gmock.h>

#include <QAction>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/old_log_builder.h"
#include "support/simulated_logger.h"

namespace velarion {
namespace {

using testing::ElementsAre;

const DateTime kStart = *MakeDateTime({2010, 5, 1, 8});

// The conversion tool leaves the serial dialogue running: a download goes on as before.
TEST(OldLogTool, ConvertsWithOneMessageAndTheLinkGoesOn) {
  const std::string memory = OldLogWalk(kStart, 10);
  SimulatedLogger logger(memory);
  RunningApp app({.edition = {.hide_logger_box = false}});
  app.waits.logger_link = SimulatedLogger::TimesFor(LoggerFault::kNone);
  app.Start();
  app.workspace().serial_devices = logger.AsOnlyDevice();
  app.Click("Button_Link");

  // Two equal records far from the walk: the first is a long jump, the second lies no distance
  // from it, and one message is expected.
  const std::string jump = OldLogBytes({kStart + std::chrono::seconds(3), {0, 0}});
  app.prompts.chosen_files = {{app.folder.Write("walk.dat", OldLogWalk(kStart, 2) + jump + jump)}};
  app.Trigger("SpeedBtn2_4");
  ASSERT_TRUE(WaitFor([&] { return !app.prompts.messages.empty(); }));
  // Two walk records and two jumps make four, with two '$' for each, so the jump is reported
  // without dropping records.
  EXPECT_EQ(std::ranges::count(ReadFile(app.folder / "walk.txt"), '$'), 8);

  ASSERT_TRUE(WaitFor([&] { return app.Find<QAction>("btnEraseLog").isEnabled(); }));
  app.Trigger("btnEraseLog");
  // The conversion's message is still in the list, so the download's is the second.
  ASSERT_TRUE(WaitFor([&] { return app.prompts.messages.size() == 2; }));
  EXPECT_THAT(app.prompts.messages,
              ElementsAre("distance too far", "10 Waypoints download finished"));
  EXPECT_THAT(logger.Commands(), ElementsAre("status 4800", "download 4800"));
}

}  // namespace
}  // namespace velarion
