/*
 * Turns an action into an icon button of 56 by 40 pixels, with a role that Qt style sheets can
 * select.
 */
#include "app/main_window/step_button.h"

#include <QToolButton>

#include "app/widgets/controls.h"

namespace velarion {

QToolButton* StepButton(const char* name, QAction* action) {
  QToolButton* button = Controls::IconButton(name, action);
  button->setProperty("role", "step");
  button->setIconSize({24, 24});
  button->setFixedSize(56, 40);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace velarion
