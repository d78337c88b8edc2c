/*
 * Looks for pixels that go stale when an item view scrolls sideways. Each step reads the window as
 * the scroll left it, forces a full repaint, reads it again and reports a difference. The way out
 * uses single steps and the way back page steps, so both short and long moves are tried.
 */
#include "app/support/scrolled_cells.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>

namespace velarion {
namespace {

// Handling one event can post another, such as a layout that asks for a paint, so one turn may not
// be enough.
void PaintWhatIsPending() {
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

// The part of the window's backing store that the viewport covers, as it stands.
QImage OnScreen(const QWidget& viewport) {
  const QPoint at = viewport.mapTo(viewport.window(), QPoint(0, 0));
  return viewport.screen()
      ->grabWindow(viewport.window()->winId(), at.x(), at.y(), viewport.width(), viewport.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<std::string> ScrolledCellFaults(QAbstractItemView& view) {
  std::vector<std::string> faults;
  QScrollBar& bar = *view.horizontalScrollBar();
  QWidget& viewport = *view.viewport();
  PaintWhatIsPending();
  if (bar.maximum() == 0) return {"nothing to scroll"};
  // Two null images compare as equal, so without this check an unreadable screen would pass at
  // every step.
  if (OnScreen(viewport).isNull()) return {"no backing store to read"};

  const auto step = [&](QAbstractSlider::SliderAction action, const char* way) {
    const int before = bar.value();
    bar.triggerAction(action);
    PaintWhatIsPending();
    // This has to be read before the repaint, which would wipe out the very fault that is sought.
    const QImage shown = OnScreen(viewport);
    viewport.repaint();
    if (shown != OnScreen(viewport)) {
      faults.push_back(std::string(way) + " from " + std::to_string(before) + " to " +
                       std::to_string(bar.value()) + ": the screen differs from a fresh paint");
    }
  };
  bar.setValue(bar.minimum());
  PaintWhatIsPending();
  // Begins from a full paint, so that a fault found at the first step comes from that step. The
  // repaint inside `step` does the same for the next one.
  viewport.repaint();
  while (bar.value() < bar.maximum()) step(QAbstractSlider::SliderSingleStepAdd, "forwards");
  while (bar.value() > bar.minimum()) step(QAbstractSlider::SliderPageStepSub, "back");
  return faults;
}

}  // namespace velarion
