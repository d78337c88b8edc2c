#pragma once

#include <QWidget>

#include "trip/trip_view.h"

class QToolButton;

namespace velarion {

class PageStack;
class WindowContext;

// The page buttons on the left; the trip's tools and the mode list on the right.
class TopBar final : public QWidget {
 public:
  TopBar(WindowContext& context, PageStack& pages);

 private:
  QWidget* PageBar();
  QWidget* ToolBar();
  QToolButton* PageButton(const char* name, MainPage page, const char* icon);
  QToolButton* Professional(QToolButton* button);

  WindowContext& context_;
  PageStack& pages_;
  bool tools_revealed_ = false;
};

}  // namespace velarion
