#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "app/desktop/threaded_job_runner.h"
#include "app/main_window/main_window.h"
#include "app/main_window/window_view.h"
#include "app/waits.h"
#include "trip/workspace.h"

namespace velarion {

// The part of the surroundings that is not the program's own window. All of it outlives the
// application.
struct Desktop {
  Prompts& prompts;
  Clock& clock;
  Launcher& launcher;
};

// One run of the program, from the splash to the closing of the main window.
class Application {
 public:
  // Shows the splash, and builds the main window behind it while the service is probed.
  Application(Installation installation, Desktop desktop, Waits waits = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Puts the main window in the splash's place. `track_file`, unless it is empty, is opened after
  // the dialogs of a first run.
  void Start(const std::filesystem::path& track_file = {});

  void RunUntilClosed();

  Workspace& workspace() { return workspace_; }
  MainWindow& window() { return *window_; }

 private:
  std::unique_ptr<QWidget> splash_;
  ThreadedJobRunner jobs_;
  WindowView view_;
  Workspace workspace_;
  std::future<bool> service_reachable_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace velarion
