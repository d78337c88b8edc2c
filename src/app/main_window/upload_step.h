#pragma once

#include <QGroupBox>

namespace velarion {

class WindowContext;

// The last step: looking at the finished page, and publishing it.
class UploadStep final : public QGroupBox {
 public:
  explicit UploadStep(WindowContext& context);
};

}  // namespace velarion
