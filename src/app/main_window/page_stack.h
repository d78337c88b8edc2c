#pragma once

#include <QWidget>

#include "app/widgets/caption.h"
#include "app/widgets/listeners.h"
#include "trip/trip_view.h"

class QStackedWidget;

namespace velarion {

class MainWindow;
class WindowContext;

Caption PageTitle(MainPage page);

// The pages of the photo layout, one at a time. A page learns that it has come or gone from its
// own show and hide events.
class PageStack final : public QWidget {
 public:
  explicit PageStack(MainWindow& window);

  void Show(MainPage page);
  MainPage current() const;

  Listeners<MainPage> shown;

 private:
  QWidget* HiddenTabs(WindowContext& context);

  QStackedWidget* stack_;
};

}  // namespace velarion
