/*
 * Holds a web view at one address and passes what the user opens from it to the desktop. Show
 * records the address, and acceptNavigationRequest then keeps the main frame to it. Clicked links
 * and windows that the user asks for go to HandOver, which decides by scheme and extension whether
 * launcher_ gets them. Alerts, questions and script errors go to callbacks that may be unset.
 */
#include "app/web/confined_page.h"

#include <fmt/format.h>

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <array>

#include "base/files.h"

namespace velarion {
namespace {

constexpr QSize kPopUpSize(760, 640);

bool IsWebAddress(const QUrl& address) {
  return address.scheme() == "http" || address.scheme() == "https";
}

bool IsBlank(const QUrl& address) { return address.isEmpty() || address.scheme() == "about"; }

// The desktop would run some other kinds of file, where it only shows these.
bool IsPageOrPhoto(const std::filesystem::path& file) {
  return std::ranges::any_of(std::array{".html", ".htm", ".jpg", ".jpeg", ".jpe"},
                             [&](const char* extension) { return HasExtension(file, extension); });
}

}  // namespace

ConfinedPage::ConfinedPage(Launcher& launcher, QWebEngineView* view)
    : QWebEnginePage(view), launcher_(launcher), view_(*view) {
  settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  connect(this, &QWebEnginePage::newWindowRequested, this, &ConfinedPage::OpenNewWindow);

  view->setPage(this);
  view->setContextMenuPolicy(Qt::NoContextMenu);
}

void ConfinedPage::Show(const QUrl& address) {
  // Recorded before the load, because navigation requests are judged by it.
  own_address_ = address;
  load(address);
}

// For a local file only the path counts, so page.html#top is still page.html. Until Show is called
// the own address is about:blank, and only blank addresses match.
bool ConfinedPage::IsOwnAddress(const QUrl& address) const {
  if (!own_address_.isLocalFile()) return IsBlank(address);
  return address.toLocalFile() == own_address_.toLocalFile();
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& address, NavigationType type,
                                           bool main_frame) {
  // A frame holds a video that a comment embeds, and has no rights to our files.
  if (!main_frame) return IsWebAddress(address) || IsBlank(address);
  if (IsOwnAddress(address)) return true;
  // Only a click is handed over; a redirect or a script that tries to leave is just refused.
  if (type == NavigationTypeLinkClicked) HandOver(address);
  return false;
}

void ConfinedPage::javaScriptAlert(const QUrl& /*origin*/, const QString& text) {
  if (on_alert) on_alert(text.toStdString());
}

bool ConfinedPage::javaScriptConfirm(const QUrl& /*origin*/, const QString& text) {
  // Without a handler the answer is no.
  return on_confirm && on_confirm(text.toStdString());
}

void ConfinedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                            const QString& message, int line,
                                            const QString& source) {
  if (level != ErrorMessageLevel || !on_script_error) return;
  on_script_error(
      fmt::format("{}:{}: {}", QUrl(source).fileName().toStdString(), line, message.toStdString()));
}

// A window without an address is one that the page writes into, such as a photo's print view.
void ConfinedPage::OpenNewWindow(QWebEngineNewWindowRequest& request) {
  if (!IsBlank(request.requestedUrl())) {
    if (request.isUserInitiated()) HandOver(request.requestedUrl());
    return;
  }
  auto* window = new QWebEngineView(&view_);
  window->setObjectName("PagePopUp");
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(kPopUpSize);

  // The pop-up's own address stays blank, so its main frame cannot go elsewhere. It gets no alert
  // or confirm handler, so its alerts are dropped and its questions answered with no.
  auto* page = new ConfinedPage(launcher_, window);
  page->on_script_error = on_script_error;
  connect(page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
  request.openIn(page);
  window->show();
}

// A link to photo.jpg is opened, while one to setup.exe is dropped without a message.
void ConfinedPage::HandOver(const QUrl& address) {
  if (IsWebAddress(address) || address.scheme() == "mailto") {
    launcher_.OpenAddress(address.toEncoded().toStdString());
  } else if (const std::string file = address.toLocalFile().toStdString(); IsPageOrPhoto(file)) {
    launcher_.OpenFile(file);
  }
}

}  // namespace velarion
