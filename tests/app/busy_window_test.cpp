/*
 * Checks how the main window behaves while a job or the wait box keeps it busy. Input and closing
 * are tried from handlers that run in the middle of the work, and the recorded events or messages
 * show what was held back and in which order it followed.
 */
#include <gmock/gmock.h>

#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <future>

#include "app/support/layout_faults.h"
#include "app/support/running_app.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(BusyWindow, JobHoldsBackInputTimersAndClosingUntilItsCommandEnds) {
  RunningApp app;
  app.Start();
  WindowContext& context = app.window().context();
  std::vector<std::string> events;
  std::promise<void> release;

  QObject::connect(&app.window().progress_bar(), &QProgressBar::valueChanged, [&](int percent) {
    // One step of four gives 25. Other values must be ignored, because setting the promise a
    // second time would throw.
    if (percent != 25) return;
    QTest::mouseClick(&app.Find("SpeedButton7"), Qt::LeftButton);
    context.RunWhenIdle([&] { events.emplace_back("waiting command"); });
    app.window().close();
    // The job waits for this, so it cannot end before the click, the waiting command and the close
    // have been tried.
    release.set_value();
  });
  context.closed.Add([&] { events.emplace_back("closed"); });
  context.Run([&] {
    app.workspace().jobs.Run([&](Progress& progress) {
      progress.Start(4);
      progress.Step();
      release.get_future().wait();
    });
    // The click on SpeedButton7 during the job must have had no effect.
    EXPECT_FALSE(app.Find("About").isVisible());
    app.workspace().view.ShowWaitDialog();
    events.emplace_back("command ended");
  });

  ASSERT_TRUE(WaitFor([&] { return !app.window().isVisible(); }));
  EXPECT_THAT(events, ElementsAre("command ended", "waiting command", "closed"));
}

TEST(BusyWindow, FailureOfAJobIsShownOnce) {
  RunningApp app;
  app.Start().window().context().Run(
      [&] { app.workspace().jobs.Run([](Progress&) { throw Error("No room"); }); });
  EXPECT_THAT(app.prompts.messages, ElementsAre("No room"));
}

TEST(BusyWindow, WaitBoxFillsTheBarAndEscapeEndsItEarly) {
  RunningApp app;
  // With a hold of one hour, the box can end in time only through the Escape key.
  app.waits.wait_box_hold = 1h;
  app.Start();
  QProgressBar& bar = app.window().progress_bar();
  app.WhenShown("TWaitFrm", [&](QWidget& box) {
    EXPECT_THAT(LayoutFaults(box), IsEmpty());
    EXPECT_TRUE(WaitFor([&] { return bar.value() == 100; }));
    Screenshot(box, "wait_box");
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  app.workspace().view.ShowWaitDialog();
  EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace velarion
