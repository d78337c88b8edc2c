/*
 * Carries out what the commands ask of the interface by passing each call on to the main window,
 * its map, its status bar or a dialog. The one thing it holds is the window pointer, which the
 * methods use without a check.
 */
#include "app/main_window/window_view.h"

#include <QStatusBar>

#include "app/dialogs/track_chooser.h"
#include "app/dialogs/wait_box.h"
#include "app/main_window/main_window.h"
#include "app/web/page_elements.h"
#include "app/web/web_view.h"

namespace velarion {

void WindowView::Refresh() { window_->context().Refresh(); }

void WindowView::ShowPage(MainPage page) { window_->ShowPage(page); }

void WindowView::ShowMap(const std::filesystem::path& page) { window_->map().ShowFile(page); }

void WindowView::ShowRowMap(const std::filesystem::path& page) {
  // Null if the window has no map of its own for rows; the page then takes the place of what the
  // main map shows.
  WebView* row_map = window_->row_map();
  (row_map ? *row_map : window_->map()).ShowFile(page);
}

void WindowView::SetBridgeValue(std::string_view id, int value) {
  SetElementValue(window_->map(), id, value);
}

void WindowView::ClickBridgeElement(std::string_view id) { ClickElement(window_->map(), id); }

std::string WindowView::ReadBridgeValue(std::string_view id) {
  return ReadElementValue(window_->map(), id);
}

void WindowView::ShowWaitDialog() {
  // Comes first, so that the window behind the box shows the present state during the wait.
  Refresh();
  RunWaitBox(window_->context(), window_->progress_bar());
}

std::vector<size_t> WindowView::ChooseTracks(std::span<const HistoryRecord> rows) {
  return RunTrackChooser(rows, window_->context().workspace.language, window_);
}

void WindowView::ShowInStatusBar(std::string_view text) {
  window_->statusBar()->showMessage(ToQString(text));
}

void WindowView::ShowPicturesAnew(std::span<const std::filesystem::path> files) {
  // Goes through all the web views of the context, not just the map.
  for (WebView* view : window_->context().web_views) view->RenewPictures(files);
}

PixelSize WindowView::ScreenSize() const { return window_->screen_size(); }

PixelSize WindowView::MapSize() const { return {window_->map().width(), window_->map().height()}; }

}  // namespace velarion
