/*
 * Funnels the window's commands through Run, which executes one and then has Refresh derive the
 * window's state from the workspace and pass it to the listeners. Commands handed to RunWhenIdle
 * wait in a queue that RunWaiting empties one at a time. The count of running commands, the
 * refresh flag and the closed flag decide together what may start.
 */
#include "app/context/window_context.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QTimer>
#include <exception>

#include "app/look/reading_direction.h"

namespace velarion {

WindowContext::WindowContext(QWidget& window, Workspace& workspace, const Waits& waits)
    : window(window),
      workspace(workspace),
      waits(waits),
      controls(workspace.language),
      photos(workspace),
      actions(*this) {
  closed.Add([this] { closed_ = true; });
}

void WindowContext::Run(const Command& command) {
  if (refreshing_ || closed_) return;
  // A count and not a flag, as a command may start within another; busy() holds until the
  // outermost has ended.
  ++running_;
  try {
    command();
  } catch (const std::exception& error) {
    // Comes before the error is shown, so that the window already reflects whatever the command
    // changed before it threw.
    Refresh();
    workspace.prompts.ShowError(error.what());
  }
  --running_;
  Refresh();
  // RunWaiting gives up while a command runs, so the queue gets another try here.
  if (!waiting_.empty()) QTimer::singleShot(0, &window, [this] { RunWaiting(); });
}

void WindowContext::RunWhenIdle(Command command) {
  waiting_.push_back(std::move(command));
  QTimer::singleShot(0, &window, [this] { RunWaiting(); });
}

void WindowContext::RunWaiting() {
  if (busy() || waiting_.empty()) return;
  // Leaves the queue before it runs, since the command may itself queue another.
  const Command command = std::move(waiting_.front());
  waiting_.pop_front();
  Run(command);
}

QAction* WindowContext::AddAction(const char* name, const Caption& caption) {
  auto* action = new QAction(&window);
  action->setObjectName(name);
  controls.Bind(caption, [action](const QString& text) { action->setText(text); });
  return action;
}

void WindowContext::Handle(QAction* action, Command command) {
  On(action, &QAction::triggered, std::move(command));
}

QAction* WindowContext::AddCommand(const char* name, Command command) {
  return AddCommand(name, {}, std::move(command));
}

QAction* WindowContext::AddCommand(const char* name, const Caption& caption, Command command) {
  QAction* action = AddAction(name, caption);
  Handle(action, std::move(command));
  return action;
}

void WindowContext::Refresh() {
  if (refreshing_) return;
  const QScopedValueRollback guard(refreshing_, true);
  const Language& language = workspace.language;
  // A language chosen again is read and laid out again, as its file may have changed.
  if (shown_language_ != workspace.languages_applied) {
    shown_language_ = workspace.languages_applied;
    FollowReadingDirection(language);
    qt_texts_.Follow(language);
    controls.Retranslate();
    language_changed.Notify(language);
  }
  photos.FollowList();
  refreshed.Notify(DeriveWindowState(workspace));
}

}  // namespace velarion
