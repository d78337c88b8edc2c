#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <thread>

class QLineEdit;

namespace velarion {

class WindowContext;

// The camera's clock, which the user steps until it shows what the camera does. It runs while the
// page is shown.
class TimePage final : public QWidget {
 public:
  explicit TimePage(WindowContext& context);

 private:
  QWidget* ClockGroup();
  QWidget* NoticeGroup();

  void ShowClock();
  void StartWebTime();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  WindowContext& context_;
  std::array<QLineEdit*, 6> fields_;  // from the year down to the second
  QLineEdit* camera_time_;
  QTimer ticks_;
  std::jthread web_time_;
};

}  // namespace velarion
