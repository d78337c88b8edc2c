#pragma once

#include <QGroupBox>

namespace velarion {

class WindowContext;

// The second step: opening photos, and the table of those that are open.
class PhotoStep final : public QGroupBox {
 public:
  explicit PhotoStep(WindowContext& context);

 private:
  void AddAdvanceSettings(WindowContext& context);
};

}  // namespace velarion
