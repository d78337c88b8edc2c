#pragma once

#include <QWidget>
#include <memory>

namespace velarion {

// Shows the splash in the middle of the screen, for as long as the result lives.
std::unique_ptr<QWidget> ShowSplash();

}  // namespace velarion
