/*
 * Offers a new version, downloads it and hands over to the updater. Offer stores the version page
 * and shows the question; the Yes button or a hidden command then calls Update, which fetches an
 * archive or single files. When that succeeds, StartUpdaterAfterClosing closes the main window,
 * and the updater is started from a handler on the context's `closed`. ShowDownloading switches
 * the dialog between question and download.
 */
#include "app/update/update_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "app/main_window/main_window.h"
#include "trip/update/update.h"

namespace velarion {

UpdateDialog::UpdateDialog(MainWindow& window)
    : QDialog(&window, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(window.context()),
      yes_(context_.controls.Button("suiButton2", LangKey{"Google_Maps", "lang_90219", "Yes"})),
      no_(context_.controls.Button("suiButton3", LangKey{"Google_Maps", "lang_90220", "No"})),
      status_(context_.controls.Label("Label2", {}, "note")),
      progress_(new QProgressBar) {
  Controls& controls = context_.controls;
  setObjectName("TForm8");
  controls.Bind(LangKey{"Google_Maps", "lang_90222", "Update Notification"},
                [this](const QString& title) { setWindowTitle(title); });
  progress_->setObjectName("suiProgressBar1");
  progress_->setMinimumWidth(360);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {yes_, no_}) {
    button->setMinimumWidth(80);
    buttons->addWidget(button);
  }
  auto* rows = new QVBoxLayout(this);
  // The dialog keeps to the size its rows need: the user cannot resize it, and it adapts when the
  // status line appears or goes.
  rows->setSizeConstraint(QLayout::SetFixedSize);
  rows->setSpacing(12);
  rows->addWidget(controls.Label(
      "Label1",
      LangKey{"Google_Maps", "lang_90221", "Detected a new version of software,Update now?"}));
  rows->addWidget(status_);
  rows->addWidget(progress_);
  rows->addLayout(buttons);

  connect(&window.progress_bar(), &QProgressBar::valueChanged, this, [this](int percent) {
    // The main window's bar can move for other work too. Yes is disabled just during a download,
    // so that is when the value is copied.
    if (!yes_->isEnabled()) progress_->setValue(percent);
  });
  context_.On(yes_, &QPushButton::clicked, [this] { Update(Route::kArchive); });
  connect(no_, &QPushButton::clicked, this, &QDialog::reject);
  AddHiddenCommands();
}

void UpdateDialog::Offer(VersionPage page) {
  page_ = std::move(page);
  ShowDownloading(false);
  show();
}

void UpdateDialog::AddHiddenCommands() {
  // These commands have no button in the dialog. As its children they are deleted with it, which
  // matters because they call back into it.
  context_.AddCommand("suiButton1", [this] { Update(Route::kSingleFiles); })->setParent(this);
  context_
      .AddCommand("Button1",
                  [this] {
                    context_.actions.open_faq->trigger();
                    reject();
                  })
      ->setParent(this);
}

void UpdateDialog::Update(Route route) {
  Workspace& workspace = context_.workspace;
  ShowDownloading(true);
  std::optional<std::filesystem::path> updater;
  try {
    updater = route == Route::kArchive ? FetchUpdateArchive(workspace, page_)
                                       : FetchUpdateFiles(workspace, page_);
  } catch (...) {
    ShowDownloading(false);  // whatever went wrong, both answers stay open
    throw;
  }
  // No updater came back, though nothing was thrown: the dialog returns to the question.
  if (!updater) return ShowDownloading(false);

  progress_->setValue(100);
  status_->setText(ToQString(workspace.language.LangText("Google_Maps", "lang_90218",
                                                         "Download complete, Update now ....")));
  const auto pause =
      route == Route::kArchive ? std::chrono::milliseconds(0) : context_.waits.update_notice;
  // The path is captured by copy, since the local one is gone when the timer fires. Even a pause
  // of 0 waits for the event loop, so Update has returned by then. With `this` as context, the
  // call is dropped if the dialog is destroyed first.
  QTimer::singleShot(pause, this, [this, updater] { StartUpdaterAfterClosing(*updater); });
}

// Resets the bar and the text both ways, so a second attempt starts at 0 with the first message.
void UpdateDialog::ShowDownloading(bool downloading) {
  yes_->setEnabled(!downloading);
  no_->setEnabled(!downloading);
  progress_->setValue(0);
  status_->setText(ToQString(
      context_.workspace.language.LangText("Google_Maps", "lang_90217", "Download now ....")));
  status_->setVisible(downloading);
}

void UpdateDialog::StartUpdaterAfterClosing(const std::filesystem::path& updater) {
  // Added before close() below, or the handler could miss the closing. It holds the workspace and
  // a copy of the path but not the dialog, which it does not need by then.
  context_.closed.Add([&workspace = context_.workspace, updater] {
    if (workspace.launcher.StartProgram(updater)) return;
    workspace.prompts.ShowError(
        workspace.language.LangText("Messages", "lang_70006", "The updater cannot be started."));
  });
  accept();
  context_.window.close();
}

}  // namespace velarion
