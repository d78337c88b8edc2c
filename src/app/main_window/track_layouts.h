#pragma once

class QWidget;

namespace velarion {

class MainWindow;

// The content of the main window in the map-only and in the track-only layout: the track step on
// the left, and on the right the map with the track's tables.
QWidget* BuildMapOnlyLayout(MainWindow& window);
QWidget* BuildTrackOnlyLayout(MainWindow& window);

}  // namespace velarion
