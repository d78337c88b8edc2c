/*
 * Runs a dialog's commands one at a time and turns a close during one into a flag that Run acts on
 * once the refresh is over.
 */
#include "app/upload/busy_dialog.h"

#include <QEvent>
#include <QWindow>
#include <exception>

namespace velarion {

BusyDialog::BusyDialog(const char* name, Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
  setObjectName(name);
}

void BusyDialog::reject() {
  if (busy_) {
    close_wanted_ = true;
  } else {
    QDialog::reject();
  }
}

void BusyDialog::Run(const std::function<void()>& command) {
  if (busy_) return;
  busy_ = true;
  try {
    command();
  } catch (const std::exception& error) {
    prompts_.ShowError(error.what());
  }
  // busy_ is still set, so signals that Refresh sets off start no command. It must be cleared
  // before the reject below, which would otherwise just set the flag again.
  Refresh();
  busy_ = false;
  if (close_wanted_.exchange(false)) reject();
}

// The job runner holds a close back from the widget, but a running upload must learn of it.
bool BusyDialog::eventFilter(QObject* receiver, QEvent* event) {
  if (!busy_ || receiver != windowHandle() || event->type() != QEvent::Close) {
    return QDialog::eventFilter(receiver, event);
  }
  close_wanted_ = true;
  event->ignore();
  return true;
}

void BusyDialog::showEvent(QShowEvent* event) {
  windowHandle()->installEventFilter(this);
  QDialog::showEvent(event);
}

}  // namespace velarion
