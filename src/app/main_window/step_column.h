#pragma once

#include <functional>

class QVBoxLayout;
class QWidget;

namespace velarion {

class WindowContext;

// The space between the parts of the main window and around them.
constexpr int kLayoutGap = 6;

// The column of steps on the left of the main window, `width` wide: the logger's step at the top
// where the edition shows it, then the steps that `add_steps` adds.
QWidget* StepColumn(WindowContext& context, int width,
                    const std::function<void(QVBoxLayout& steps)>& add_steps);

}  // namespace velarion
