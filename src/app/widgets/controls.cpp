/*
 * The factories that take a Caption make a widget, name it, and hand Bind a small function that
 * puts a text on it. Bind runs that function at once and keeps it in `bindings_`, and Retranslate
 * runs all of them again in the order in which they were bound. The two factories that take a
 * QAction are static and bind nothing, because their text comes from the action.
 */
#include "app/widgets/controls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "app/look/icons.h"

namespace velarion {
namespace {

template <typename Widget>
Widget* Named(const char* name) {
  auto* widget = new Widget;
  widget->setObjectName(name);
  return widget;
}

QToolButton* NewIconButton(const char* name) {
  auto* button = Named<QToolButton>(name);
  button->setIconSize({20, 20});
  return button;
}

}  // namespace

// The binding copies the caption but reads `language_` through `this`, so it picks up whatever has
// been assigned to the language since. It also ties the bindings to this very object: a copy of it
// would still read through the first.
void Controls::Bind(const Caption& caption, std::function<void(const QString&)> show) {
  const auto binding = [this, caption, show = std::move(show)] { show(caption.In(language_)); };
  binding();
  bindings_.Add(binding);
}

QLabel* Controls::Label(const char* name, const Caption& caption, const char* role) {
  auto* label = Named<QLabel>(name);
  // Left to itself, QLabel guesses the format, and a caption that looks like markup would be shown
  // as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setProperty("role", role);
  Bind(caption, [label](const QString& text) { label->setText(text); });
  return label;
}

QGroupBox* Controls::Group(const char* name, const Caption& caption) {
  auto* group = Named<QGroupBox>(name);
  Bind(caption, [group](const QString& text) { group->setTitle(text); });
  return group;
}

QPushButton* Controls::Button(const char* name, const Caption& caption, std::string_view icon) {
  auto* button = Named<QPushButton>(name);
  button->setIcon(Icon(icon));
  Bind(caption, [button](const QString& text) { button->setText(text); });
  return button;
}

QLineEdit* Controls::Field(const char* name, const Caption& description) {
  auto* field = Named<QLineEdit>(name);
  Describe(field, description);
  return field;
}

QComboBox* Controls::List(const char* name, const Caption& description,
                          const std::vector<Caption>& items) {
  auto* list = Named<QComboBox>(name);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Describe(list, description);
  for (const Caption& item : items) {
    // The item goes in empty because Bind fills it at once and needs it to be there. The binding
    // keeps its index, 2 for the third item, so nothing may later be inserted or removed ahead of
    // it.
    list->addItem({});
    Bind(item, [list, index = list->count() - 1](const QString& text) {
      list->setItemText(index, text);
      list->setMinimumContentsLength(0);  // makes the list measure its items again
    });
  }
  return list;
}

void Controls::Describe(QWidget* widget, const Caption& description) {
  Bind(description, [widget](const QString& text) { widget->setAccessibleName(text); });
}

QToolButton* Controls::IconButton(const char* name, const Caption& hint, std::string_view icon) {
  QToolButton* button = NewIconButton(name);
  button->setIcon(Icon(icon));
  Bind(hint, [button](const QString& text) {
    // A tool button draws only its icon by default; the text is still there for a screen reader to
    // name it by.
    button->setText(text);
    button->setToolTip(text);
  });
  return button;
}

QPushButton* Controls::Button(const char* name, QAction* action) {
  auto* button = Named<QPushButton>(name);
  const auto follow = [button, action] {
    button->setText(action->text());
    button->setIcon(action->icon());
    button->setEnabled(action->isEnabled());
  };
  follow();
  // With the button as context, the connection ends when the button goes, so `follow` never
  // touches a deleted one.
  QObject::connect(action, &QAction::changed, button, follow);
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  return button;
}

QToolButton* Controls::IconButton(const char* name, QAction* action) {
  QToolButton* button = NewIconButton(name);
  // The default action brings its text, icon, hint and enabled state and is triggered by a click,
  // so no `follow` is needed.
  button->setDefaultAction(action);
  return button;
}

QProgressBar* ThinProgressBar(const char* name) {
  auto* bar = Named<QProgressBar>(name);
  bar->setTextVisible(false);
  bar->setFixedHeight(8);
  return bar;
}

}  // namespace velarion
