/*
 * Blocks the caller in a modal box while a timer fills the progress bar. The bar's own value is
 * the counter, so it is emptied before the timer starts and again after the box has closed.
 */
#include "app/dialogs/wait_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "app/context/window_context.h"

namespace velarion {

void RunWaitBox(WindowContext& context, QProgressBar& bar) {
  const Language& language = context.workspace.language;
  // A modal dialog that is already open becomes the parent, so the box appears above it.
  QWidget* modal = QApplication::activeModalWidget();
  QDialog box(modal ? modal : &context.window);
  box.setObjectName("TWaitFrm");
  box.setWindowTitle(ToQString(language.LangText("Google_Maps", "lang_90176", "Wait")));

  QLabel* label = Controls(language).Label(
      "wait_lab", LangKey{"Google_Maps", "lang_90036", "Loading Data"}, "alert");
  label->setStyleSheet("font-size: 32px");
  (new QVBoxLayout(&box))->addWidget(label, 0, Qt::AlignCenter);
  box.setFixedSize(box.sizeHint().expandedTo({274, 114}));

  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    // Steps of 2 take the bar from 0 to 100 in 50 ticks; the next tick ends the timer and starts
    // the hold.
    if (bar.value() < 100) return bar.setValue(bar.value() + 2);
    tick.stop();
    // With the box as context, a pending accept is dropped if the user closed it sooner.
    QTimer::singleShot(context.waits.wait_box_hold, &box, &QDialog::accept);
  });
  bar.setValue(0);
  tick.start(context.waits.wait_box_tick);
  box.exec();
  bar.setValue(0);
}

}  // namespace velarion
