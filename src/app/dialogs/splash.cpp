/*
 * Shows a frameless picture centred on its screen and hands the window to the caller, whose
 * pointer keeps it open.
 */
#include "app/dialogs/splash.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "app/look/icons.h"

namespace velarion {

std::unique_ptr<QWidget> ShowSplash() {
  constexpr QSize kSize{431, 244};
  auto splash = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
  splash->setObjectName("TForm18");
  splash->setPixmap(Picture("splash", kSize));
  splash->setFixedSize(kSize);
  splash->move(splash->screen()->geometry().center() - splash->rect().center());
  splash->show();
  // Lets the window be painted now, even if the caller works on without returning to an event
  // loop.
  QApplication::processEvents();
  return splash;
}

}  // namespace velarion
