/*
 * Brings the program up in two stages and then keeps it running. The constructor shows the splash,
 * starts the service probe on another thread and builds the main window meanwhile. Start collects
 * the probe's answer, swaps the splash for the window and hands the answer to StartUp.
 * RunUntilClosed then holds the caller in an event loop until the window reports that it has
 * closed.
 */
#include "app/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <utility>

#include "app/commands/commands.h"
#include "app/dialogs/splash.h"
#include "app/first_run_step.h"
#include "base/text.h"
#include "net/probes.h"
#include "trip/program/start_up.h"

namespace velarion {
namespace {

constexpr LangKey kNothingOpens{"Messages", "lang_70007",
                                "Nothing on this computer could open %s."};

}  // namespace

// Members are built in the order the class declares them, so jobs_ and view_ exist before
// workspace_ takes references to them.
Application::Application(Installation installation, Desktop desktop, Waits waits)
    : splash_(ShowSplash()),
      workspace_(std::move(installation),
                 {desktop.prompts, jobs_, desktop.clock, desktop.launcher, view_}),
      service_reachable_(
          std::async(std::launch::async, ProbeService, workspace_.service, waits.probe)) {
  RestoreLastRun(workspace_);
  window_ = std::make_unique<MainWindow>(workspace_, waits);
  view_.Attach(*window_);
  jobs_.on_progress = [this](int percent) { window_->progress_bar().setValue(percent); };
  workspace_.launcher.on_nothing_opens = [this](std::string_view shown) {
    workspace_.prompts.ShowError(
        ReplaceFirst(workspace_.language.LangText(kNothingOpens), "%s", std::string(shown)));
  };
  AddCommands(*window_);
}

// The launcher outlives this object, and the callback it holds captures this.
Application::~Application() { workspace_.launcher.on_nothing_opens = nullptr; }

void Application::Start(const std::filesystem::path& track_file) {
  // A future gives its result only once, so Start can run once per Application.
  const bool reachable = jobs_.Run([this](Progress&) { return service_reachable_.get(); });

  WindowContext& context = window_->context();
  context.Run([&] {
    context.Refresh();
    window_->show();
    splash_.reset();
    // User input stays queued meanwhile, so no click reaches a command before StartUp has run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // paint before the map loads
    StartUp(workspace_, reachable);
    context.started.Notify();
  });
  ScheduleFirstRunStep(context, track_file);
}

void Application::RunUntilClosed() {
  QApplication::setQuitOnLastWindowClosed(false);
  QEventLoop loop;
  window_->context().closed.Add([&loop] { loop.quit(); });
  // A window already closed has sent its signal before the loop could hear it, and exec would then
  // never return.
  if (window_->isVisible()) loop.exec();
}

}  // namespace velarion
