#pragma once

#include <QWidget>
#include <vector>

class QToolButton;

namespace velarion {

class WindowContext;

// The language buttons, the logger's settings and the speed unit.
class LanguagePage final : public QWidget {
 public:
  explicit LanguagePage(WindowContext& context);

 private:
  QLayout* LanguageGrid(bool track_only);
  QWidget* SpeedUnitChoice();
  void resizeEvent(QResizeEvent* event) override;

  WindowContext& context_;
  std::vector<QToolButton*> buttons_;
};

}  // namespace velarion
