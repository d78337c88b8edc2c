#pragma once

#include <QWidget>

namespace velarion {

class WindowContext;

// The language buttons, the logger's settings and the speed unit.
class LanguagePage final : public QWidget {
 public:
  explicit LanguagePage(WindowContext& context);

 private:
  QLayout* LanguageGrid(bool track_only);
  QWidget* SpeedUnitChoice();

  WindowContext& context_;
};

}  // namespace velarion
