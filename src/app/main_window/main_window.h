#pragma once

#include <QMainWindow>

#include "app/context/window_context.h"

class QProgressBar;

namespace velarion {

class WebView;

// The frame: it spans the screen, holds the panels of the edition's layout, and ends the run when
// it is closed. The panels wire and refresh themselves through the context.
class MainWindow final : public QMainWindow {
 public:
  MainWindow(Workspace& workspace, const Waits& waits);
  ~MainWindow() override;

  void ShowPage(MainPage page) { page_asked_for.Notify(page); }

  WindowContext& context() { return context_; }
  WebView& map() { return *map_; }
  WebView* row_map() { return row_map_; }  // of the track-only layout alone
  QProgressBar& progress_bar() { return *progress_bar_; }
  PixelSize screen_size() const { return screen_size_; }  // as it was at the start

  Listeners<MainPage> page_asked_for;

 private:
  void AddProgressBar();
  void AddStatusBar();
  void closeEvent(QCloseEvent* event) override;

  WindowContext context_;
  PixelSize screen_size_;
  WebView* map_;
  WebView* row_map_;
  QProgressBar* progress_bar_;
  bool shut_down_ = false;
};

}  // namespace velarion
