/*
 * Builds the main window around the edition's layout and controls how the program ends. The
 * context and the web views are created first, since the panels built by AddProgressBar reach them
 * through the window. Closing waits until the context is idle, then notifies the listeners, shuts
 * the workspace down and notifies once more. The destructor takes the panels down while the
 * context still exists.
 */
#include "app/main_window/main_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>

#include "app/main_window/layouts.h"
#include "app/web/web_view.h"
#include "app/widgets/controls.h"
#include "trip/program/shut_down.h"

namespace velarion {
namespace {

// The track-only layout has a fixed title, whatever title the edition names.
Caption WindowTitle(const Edition& edition) {
  if (edition.layout_mode == LayoutMode::kTrackOnly) return "Roamquill";
  switch (edition.title) {
    case EditionTitle::kPlain:
      break;
    case EditionTitle::kMaker:
      return Caption("Parvelle ") + LangKey{"Main_Form", "Title", "Trailvista"};
    case EditionTitle::kReseller:
      return Caption("Waypenley ") + LangKey{"Main_Form", "Title", "Snapwhirl"};
  }
  return "VER_EdarIvo";
}

}  // namespace

MainWindow::MainWindow(Workspace& workspace, const Waits& waits)
    : context_(*this, workspace, waits),
      screen_size_{screen()->size().width(), screen()->size().height()},
      map_(new WebView(workspace.launcher)),
      row_map_(workspace.edition.layout_mode == LayoutMode::kTrackOnly
                   ? new WebView(workspace.launcher)
                   : nullptr),
      progress_bar_(ThinProgressBar("ProgressBar1")) {
  setObjectName("TForm1");
  context_.web_views.push_back(map_);
  if (row_map_) context_.web_views.push_back(row_map_);
  context_.controls.Bind(WindowTitle(workspace.edition),
                         [this](const QString& title) { setWindowTitle(title); });
  AddProgressBar();
  AddStatusBar();
  move(screen()->geometry().topLeft());
  // On a 1920 by 1080 screen the window becomes 1920 by 1050.
  resize(screen_size_.width, screen_size_.height - 30);
}

// The panels use the context, so they must go before it does.
MainWindow::~MainWindow() {
  // Cuts the children's signals to the window first, so that deleting them cannot call back into
  // it. The loop looks up the next child each time, since deleting one may remove others.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

// The bar spans the window, between the panels and the status bar.
void MainWindow::AddProgressBar() {
  progress_bar_->setValue(0);

  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 4);
  rows->setSpacing(4);
  // Runs inside the window's constructor, so it may rely only on members that the initializers
  // have set.
  rows->addWidget(BuildLayout(*this), 1);
  rows->addWidget(progress_bar_);
  setCentralWidget(content);
}

void MainWindow::AddStatusBar() {
  statusBar()->setObjectName("MainSBar");
  statusBar()->setSizeGripEnabled(false);

  QLabel* status = context_.controls.Label("show_status");
  statusBar()->addWidget(status);
  status->hide();
  context_.refreshed.Add([status, &workspace = context_.workspace](const WindowState&) {
    status->setText(ToQString(workspace.status.Text(workspace.language)));
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The event is accepted by default, so a repeated close goes through without a second shutdown.
  if (shut_down_) return;
  if (context_.busy()) {
    event->ignore();
    // The close is queued, so it starts from the event loop and not from within the idle callback.
    context_.RunWhenIdle(
        [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    return;
  }
  // Set before anything else runs, so that a close arriving during the steps below returns at
  // once.
  shut_down_ = true;
  if (QWidget* focused = focusWidget()) focused->clearFocus();  // a field stores its text then
  context_.Run([this] { context_.closing.Notify(); });
  context_.Run([this] { ShutDown(context_.workspace); });
  context_.closed.Notify();
}

}  // namespace velarion
