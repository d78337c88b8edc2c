/*
 * An event filter that belongs to `owner` sets the layout's margins when it is made, and again
 * whenever the owner's direction changes.
 */
#include "app/widgets/reading_margins.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QWidget>

namespace velarion {
namespace {

class ReadingMargins final : public QObject {
 public:
  ReadingMargins(QWidget& owner, QLayout& layout, int start, int top, int end, int bottom)
      : QObject(&owner),
        owner_(owner),
        layout_(&layout),
        start_(start),
        top_(top),
        end_(end),
        bottom_(bottom) {
    Apply();
    owner.installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends this event after the direction has changed, so Apply reads the new one.
    if (watched == &owner_ && event->type() == QEvent::LayoutDirectionChange) Apply();
    // The owner must still get the event for its own handling.
    return false;
  }

  void Apply() {
    if (!layout_) return;
    const bool mirrored = owner_.layoutDirection() == Qt::RightToLeft;
    // With a start of 10 and an end of 4, the left margin is 10, or 4 when mirrored.
    layout_->setContentsMargins(mirrored ? end_ : start_, top_, mirrored ? start_ : end_, bottom_);
  }

  QWidget& owner_;
  // Turns null if the layout is deleted before the owner, and Apply then does nothing.
  QPointer<QLayout> layout_;
  int start_, top_, end_, bottom_;
};

}  // namespace

void SetReadingMargins(QWidget& owner, QLayout& layout, int start, int top, int end, int bottom) {
  new ReadingMargins(owner, layout, start, top, end, bottom);
}

}  // namespace velarion
