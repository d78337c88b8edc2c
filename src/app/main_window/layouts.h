#pragma once

class QWidget;

namespace velarion {

class MainWindow;

// The content of the main window in the edition's layout, the window's map browser included.
QWidget* BuildLayout(MainWindow& window);

}  // namespace velarion
