#pragma once

#include <QDialog>

#include "app/widgets/controls.h"
#include "trip/logger/logger_settings_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velarion {

class WindowContext;

// Sets up a logger that is attached as a drive. It frees itself when it is closed.
class LoggerSettingsDialog final : public QDialog {
 public:
  LoggerSettingsDialog(WindowContext& context, const LoggerSettingsForm& form);

  void done(int result) override;

 private:
  QLayout* Steps();
  QComboBox* DriveChoice();
  QWidget* ReadBack();
  QWidget* HiddenControls();
  QLineEdit* UserIdField();
  QComboBox* Choice(const char* name, const Caption& description, const QStringList& items,
                    int& position);
  QPushButton* SaveButton(const char* name, SettingsLayout layout);
  void Save(SettingsLayout layout);

  WindowContext& context_;
  Controls controls_;
  LoggerSettingsForm form_;

  // What the logger holds after a save.
  QWidget* read_back_ = nullptr;
  QLabel* interval_;
  QLabel* speed_;
  QLabel* speed_unit_;
  QLabel* user_id_;
  QLabel* sleep_on_;
  QLabel* sleep_off_;
};

}  // namespace velarion
