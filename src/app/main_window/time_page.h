#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace velarion {

class WindowContext;

// The camera's clock, which the user steps until it shows what the camera does.
class TimePage final : public QWidget {
 public:
  explicit TimePage(WindowContext& context);

 private:
  struct ClockField {
    QLineEdit* value;
    QToolButton* up;
    QToolButton* down;
  };

  QWidget* ClockGroup();
  QWidget* NoticeGroup();

  WindowContext& context_;
  std::array<ClockField, 6> fields_;  // from the year down to the second
  QLineEdit* camera_time_;
  QPushButton* rematch_;
};

}  // namespace velarion
