#pragma once

#include <QGroupBox>

namespace velarion {

class WindowContext;

// The first step: opening a track. It shows the period of the one that is open.
class TrackStep final : public QGroupBox {
 public:
  explicit TrackStep(WindowContext& context);

 private:
  QWidget* LoadingSpeedChoice();
  QLayout* PeriodLabels();

  WindowContext& context_;
};

}  // namespace velarion
