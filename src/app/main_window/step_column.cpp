/*
 * Builds the column from the top down in a fixed width; the callback runs once, before the
 * function returns, so it may capture the caller's locals by reference.
 */
#include "app/main_window/step_column.h"

#include <QBoxLayout>

#include "app/context/window_context.h"
#include "app/logger/logger_step.h"

namespace velarion {

QWidget* StepColumn(WindowContext& context, int width,
                    const std::function<void(QVBoxLayout& steps)>& add_steps) {
  auto* column = new QWidget;
  column->setFixedWidth(width);
  auto* steps = new QVBoxLayout(column);
  steps->setContentsMargins(kLayoutGap, kLayoutGap, kLayoutGap, 0);
  if (!context.workspace.edition.hide_logger_box) steps->addWidget(new LoggerStep(context));
  add_steps(*steps);
  return column;
}

}  // namespace velarion
