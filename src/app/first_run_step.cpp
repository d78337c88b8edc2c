/*
 * Does the last steps of a start once the window is idle: it offers the language picker or checks
 * for an update, then opens the logger settings if they are wanted, and last announces the track
 * file.
 */
#include "app/first_run_step.h"

#include <QAction>
#include <QTimer>

#include "app/context/window_context.h"
#include "app/language/language_picker.h"

namespace velarion {
namespace {

void FinishStarting(WindowContext& context, const std::filesystem::path& track_file) {
  if (context.workspace.first_run.logger_settings) context.actions.logger_settings->trigger();
  // An empty path means that no track was named, and nobody is notified.
  if (!track_file.empty()) context.track_named.Notify(track_file);
}

void RunFirstRunStep(WindowContext& context, const std::filesystem::path& track_file) {
  if (!context.workspace.first_run.language_picker) {
    context.actions.check_for_update->trigger();
    FinishStarting(context, track_file);
    return;
  }
  // The picker stays on top, so it would cover a modal dialog that it cannot be closed under.
  auto* picker = new LanguagePicker(context);
  // Runs however the picker is closed, and waits for idle again before it goes on.
  QObject::connect(picker, &QDialog::finished, &context.window, [&context, track_file] {
    context.RunWhenIdle([&context, track_file] { FinishStarting(context, track_file); });
  });
  picker->show();
}

}  // namespace

void ScheduleFirstRunStep(WindowContext& context, const std::filesystem::path& track_file) {
  // The lambdas copy the path, since the caller's reference may be gone when the timer fires.
  QTimer::singleShot(context.waits.first_run_step, &context.window, [&context, track_file] {
    context.RunWhenIdle([&context, track_file] { RunFirstRunStep(context, track_file); });
  });
}

}  // namespace velarion
