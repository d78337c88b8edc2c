#pragma once

#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/context/main_actions.h"
#include "app/context/photo_selection.h"
#include "app/context/window_state.h"
#include "app/language/qt_texts.h"
#include "app/waits.h"
#include "app/widgets/controls.h"
#include "app/widgets/listeners.h"
#include "trip/workspace.h"

namespace velarion {

class WebView;

// What the panels, pages, dialogs and commands of the main window share: the workspace, the one way
// to run a command, and the news that each of them may ask for.
class WindowContext {
 public:
  using Command = std::function<void()>;

  WindowContext(QWidget& window, Workspace& workspace, const Waits& waits);

  // Runs the command, shows the failure that it lets out, and refreshes the window. During a
  // refresh it does nothing: a control that is being set is not the user's wish.
  void Run(const Command& command);

  // For timers, which also fire while a command waits: runs `command` when no other is running.
  // Once the window has closed, nothing is run.
  void RunWhenIdle(Command command);
  bool busy() const { return running_ > 0; }

  // Runs `command` whenever `sender` emits `signal`.
  template <typename Sender, typename Signal>
  void On(Sender* sender, Signal signal, Command command) {
    QObject::connect(sender, signal, &window,
                     [this, command = std::move(command)] { Run(command); });
  }

  // An action of the window; it is seen only where a button or a menu shows it.
  QAction* AddAction(const char* name, const Caption& caption = {});
  void Handle(QAction* action, Command command);
  QAction* AddCommand(const char* name, Command command);  // both of these
  QAction* AddCommand(const char* name, const Caption& caption, Command command);

  // Shows the workspace as it is now, in the language that is in force.
  void Refresh();

  QWidget& window;
  Workspace& workspace;
  const Waits waits;
  Controls controls;
  PhotoSelection photos;

  Listeners<const Language&> language_changed;  // also before the first refresh
  Listeners<const WindowState&> refreshed;
  Listeners<> started;  // the window is up, and `workspace.online` is known
  Listeners<const std::filesystem::path&> track_named;  // on the command line
  Listeners<> closing;                                  // before anything is saved
  Listeners<> closed;

  const MainActions actions;

  // The window's own pages, which live as long as it does. A picture that is rewritten in place
  // must be shown anew in each of them.
  std::vector<WebView*> web_views;

 private:
  void RunWaiting();

  int running_ = 0;
  bool refreshing_ = false;
  bool closed_ = false;
  QtTexts qt_texts_;
  std::optional<int> shown_language_;  // the count of languages applied when last shown
  std::deque<Command> waiting_;
};

}  // namespace velarion
