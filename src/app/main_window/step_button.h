#pragma once

class QAction;
class QToolButton;

namespace velarion {

// The large button with which a step of the left column is taken.
QToolButton* StepButton(const char* name, QAction* action);

}  // namespace velarion
