#pragma once

#include <QDialog>

namespace velarion {

class WindowContext;

// Asks a new user for a language. It is not modal, and deletes itself when it is closed.
class LanguagePicker final : public QDialog {
 public:
  explicit LanguagePicker(WindowContext& context);
};

}  // namespace velarion
