#pragma once

#include <QGroupBox>

class QComboBox;
class QPushButton;

namespace velarion {

class WindowContext;

// The list of export formats with "Convert To File". It is shown in the full mode only.
class ExportBox final : public QGroupBox {
 public:
  explicit ExportBox(WindowContext& context);

 private:
  QComboBox* formats_;
  QPushButton* convert_;
};

}  // namespace velarion
