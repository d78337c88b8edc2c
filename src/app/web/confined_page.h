#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>
#include <string>

#include "base/launcher.h"

class QWebEngineView;

namespace velarion {

// A page that stays at the address that the program gave it. Our pages are local files that may
// reach the network, so nothing from outside may ever take their place.
class ConfinedPage final : public QWebEnginePage {
 public:
  // Becomes the page of `view`, which owns it.
  ConfinedPage(Launcher& launcher, QWebEngineView* view);

  void Show(const QUrl& address);
  bool IsOwnAddress(const QUrl& address) const;

  std::function<void(std::string error)> on_script_error;
  std::function<void(const std::string& text)> on_alert;
  std::function<bool(const std::string& text)> on_confirm;

 private:
  bool acceptNavigationRequest(const QUrl& address, NavigationType type, bool main_frame) override;
  void javaScriptAlert(const QUrl& origin, const QString& text) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& text) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;

  void OpenNewWindow(QWebEngineNewWindowRequest& request);
  void HandOver(const QUrl& address);

  Launcher& launcher_;
  QWebEngineView& view_;
  QUrl own_address_{"about:blank"};
};

}  // namespace velarion
