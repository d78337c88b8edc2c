#pragma once

#include <QAction>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/support/page_probe.h"
#include "support/fakes.h"
#include "support/local_service.h"
#include "support/temp_folder.h"

class QTableView;

namespace velarion {

// The named control, which must exist. Names repeat between windows, so those in `window` itself
// come before those in its dialogs.
QObject& FindObject(const QWidget& window, const QMetaObject& type, const char* name);
template <typename Control = QWidget>
Control& Find(const QWidget& window, const char* name) {
  return static_cast<Control&>(FindObject(window, Control::staticMetaObject, name));
}

// Clicks as the user would: the test fails when the control is hidden or disabled.
void Click(const QWidget& window, const char* name);

// A cell of the table, scrolled into view and clicked with the mouse; the second clicks it twice.
void ClickCell(QTableView& table, int row, int column);
void DoubleClickCell(QTableView& table, int row, int column);

// Answers the track chooser with `row` ticked. Start is pressed once before, and must do nothing
// while no row is ticked.
void ChooseTrackRow(QWidget& chooser, int row);

// The window of that name, while it is shown; else null.
QWidget* ShownWindow(const char* name);

// Saves "<name>.png" in the folder that VELARION_SCREENSHOTS names, when it names one.
void Screenshot(QWidget& window, const std::string& name);

struct AppSetup {
  Edition edition;
  RegionalFormats formats;
  std::string settings;  // follows the [Service] keys that name the local service
  bool first_run = false;
  bool professional = false;
  std::filesystem::path track_file;  // as on the command line
  // The removable volumes, from E: up. Those of the computer that runs the tests are never seen.
  std::vector<std::filesystem::path> volumes;
  std::map<std::string, std::string> service_environment;
};

// The real main window against the real local service, with its waits shortened. Messages,
// questions and file dialogs go to `prompts`.
class RunningApp {
 public:
  // Writes the settings; nothing runs before Start.
  explicit RunningApp(AppSetup setup = {});
  ~RunningApp();

  // Returns when the window is up and the step that follows has run. It may be called again after
  // Close, for a second run in the same folder.
  RunningApp& Start();
  void Close();

  Workspace& workspace() { return application_->workspace(); }
  MainWindow& window() { return application_->window(); }

  template <typename Control = QWidget>
  Control& Find(const char* name) {
    return velarion::Find<Control>(window(), name);
  }
  void Click(const char* name) { velarion::Click(window(), name); }
  void Trigger(const char* name) { Find<QAction>(name).trigger(); }  // a hidden command

  // Has `act` called once, when a window of that name is shown: the way to answer a modal dialog.
  void WhenShown(const char* name, std::function<void(QWidget&)> act);

  // Waits until the map browser has loaded its page, and fails the test on a script error.
  void WaitForMap();

  TempFolder folder;
  Folders folders;
  LocalService service;
  FakePrompts prompts;
  FakeClock clock;
  FakeLauncher launcher;
  Waits waits;

 private:
  AppSetup setup_;
  QObject timers_;
  std::unique_ptr<Application> application_;
};

}  // namespace velarion
