#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/widgets/caption.h"
#include "app/widgets/listeners.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace velarion {

// Makes the controls of a window, named and captioned, and captions them again when the language
// changes. Each is without a parent until it is put into a layout, and must outlive the last
// Retranslate. An icon is named as for Icon().
class Controls {
 public:
  // `language` outlives this; it may be assigned to.
  explicit Controls(const Language& language) : language_(language) {}

  // Calls `show` with the text now, and again in every new language.
  void Bind(const Caption& caption, std::function<void(const QString&)> show);
  void Retranslate() const { bindings_.Notify(); }

  // `role` chooses a look of the style sheet: "heading", "note", "alert" or "preview".
  QLabel* Label(const char* name, const Caption& caption = {}, const char* role = "");
  QGroupBox* Group(const char* name, const Caption& caption = {});
  QPushButton* Button(const char* name, const Caption& caption, std::string_view icon = {});

  // `description` is what a screen reader calls the control.
  QLineEdit* Field(const char* name, const Caption& description);
  QComboBox* List(const char* name, const Caption& description, const std::vector<Caption>& items);
  void Describe(QWidget* widget, const Caption& description);

  // A button that has an icon, and a hint in place of a caption.
  QToolButton* IconButton(const char* name, const Caption& hint, std::string_view icon);

  // These trigger `action`, and take its text, icon and enabled state.
  static QPushButton* Button(const char* name, QAction* action);
  static QToolButton* IconButton(const char* name, QAction* action);

 private:
  const Language& language_;
  Listeners<> bindings_;
};

// The thin bar without a text that a window shows the progress of its job in.
QProgressBar* ThinProgressBar(const char* name);

// Gives `owner` a control that works, but that no layout shows.
template <typename Control>
Control* Hidden(Control* control, QWidget& owner) {
  control->setParent(&owner);
  control->hide();
  return control;
}

// The same for a new control of that name.
template <typename Control>
Control* Hidden(const char* name, QWidget& owner) {
  auto* control = Hidden(new Control, owner);
  control->setObjectName(name);
  return control;
}

}  // namespace velarion
