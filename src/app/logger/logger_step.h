#pragma once

#include <QGroupBox>
#include <QTimer>

#include "trip/logger/serial_logger.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;

namespace velarion {

class WindowContext;

// The first step in the edition for the serial logger: its port, its status, download and erase.
class LoggerStep final : public QGroupBox {
 public:
  explicit LoggerStep(WindowContext& context);

 private:
  QComboBox* PortList();
  void AddHiddenChoices();
  void AddHiddenCommands();
  void Tick();
  void ShowControls();
  void ShowReadings();

  WindowContext& context_;
  SerialLogger logger_;
  QTimer ticks_;

  QAction* link_;
  QAction* erase_only_;
  QAction* download_;
  QComboBox* port_;
  QComboBox* rate_ = nullptr;
  QLabel* buffer_usage_;
  QLabel* records_;
  QLabel* acknowledge_;
  QProgressBar* progress_;
};

}  // namespace velarion
