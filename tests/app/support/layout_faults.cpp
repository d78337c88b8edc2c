/*
 * Looks for layout faults in a shown window and returns them as lines of text. LayoutFaults first
 * lets the layouts settle and checks the window's size, then Inspect walks down the tree of
 * visible children and appends to one shared list. Most checks judge a single control; overlap and
 * sticking out are judged against the siblings and the parent. To see how numbers are cut, an item
 * view is rendered into a paint device that records the place of each text instead of drawing it.
 */
#include "app/support/layout_faults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace velarion {
namespace {

template <typename... Kinds>
bool IsOneOf(const QWidget& widget) {
  return (qobject_cast<const Kinds*>(&widget) || ...);
}

// Qt's own parts of a control have no name, or one of Qt's.
bool IsOurs(const QWidget& widget) {
  return !widget.objectName().isEmpty() && !widget.objectName().startsWith("qt_");
}

// Each kind of control has its own measure: a group box its title, a wrapped label the height it
// needs at its present width, a plain label the extent of its text, a button or combo box its size
// hint. Other widgets, and labels without text, do not count as cut.
bool IsCut(const QWidget& widget) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    QFont bold = group->font();
    bold.setBold(true);
    // The title is measured in bold with 12 pixels to spare: one that is 90 wide needs 102, so it
    // is cut in a box of 100.
    return QFontMetrics(bold).size(Qt::TextShowMnemonic, group->title()).width() + 12 >
           group->width();
  }
  const auto* label = qobject_cast<const QLabel*>(&widget);
  if (label && label->text().isEmpty()) return false;
  if (label && label->wordWrap()) return label->heightForWidth(label->width()) > label->height();
  if (!IsOneOf<QLabel, QAbstractButton, QComboBox>(widget)) return false;
  const QSize needed = label ? label->fontMetrics().size(0, label->text()) : widget.sizeHint();
  // expandedTo takes the larger value in each direction, so the result differs from the widget's
  // size only if something is lacking. A need of 80x20 in a widget of 100x15 gives 100x20, which
  // is a cut.
  return needed.expandedTo(widget.size()) != widget.size();
}

// Qt falls back to other fonts for a character that the first one lacks; glyph 0 is what is
// drawn when no font has it, an empty box.
bool LacksGlyph(const QFont& font, const QString& text) {
  QTextLayout layout(QString(text).replace('\n', ' '), font);
  layout.beginLayout();
  // The body is empty because making the lines is the whole purpose: glyphRuns reports only text
  // that has been laid out in lines.
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.glyphIndexes().contains(0)) return true;
  }
  return false;
}

// Every text that the control shows, hints included.
QStringList TextsOf(const QWidget& widget) {
  QStringList texts{widget.toolTip(), widget.windowTitle()};
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
    for (int item = 0; item < list->count(); ++item) texts << list->itemText(item);
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
    for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
  }
  // A default QString equals an empty one, so this drops every text that is not set.
  texts.removeAll({});
  return texts;
}

bool IsUnusable(const QWidget& widget) {
  if (!IsOneOf<QAbstractButton, QComboBox, QLineEdit>(widget) || !IsOurs(widget)) return false;
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  // A button's caption can serve as its name; a combo box or line edit needs an accessible name.
  const bool named = !widget.accessibleName().isEmpty() || (button && !button->text().isEmpty());
  // A tool button without an icon is a fault even if it has a name. QToolButton derives from
  // QAbstractButton, so the pointer is not null once the left side holds.
  const bool blank = widget.inherits("QToolButton") && button->icon().isNull();
  const bool in_group = widget.inherits("QRadioButton");  // the arrow keys reach it
  return !named || blank || !(in_group || widget.focusPolicy() & Qt::TabFocus);
}

// What a view draws into a device that keeps only where each text stands: the painter clips it to
// its cell, so a start that stands outside what shows is lost.
class DrawnTexts final : public QPaintDevice {
 public:
  struct Text {
    QString text;
    QRectF place;
  };

  // Rendering calls back into metric and paintEngine, which is why it stands in the body, after
  // both members have been built. The recorded places are in the widget's own coordinates.
  explicit DrawnTexts(QWidget& widget) : size_(widget.size()) { widget.render(this); }
  const std::vector<Text>& texts() const { return engine_.texts; }

  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        // At 96 dots per inch a pixel is 25.4 / 96 mm, here in whole numbers: 960 pixels make 254
        // mm.
        return size_.width() * 254 / 960;
      case PdmHeightMM:
        return size_.height() * 254 / 960;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return std::numeric_limits<int>::max();
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:  // the dots per inch
        return 96;
    }
  }

 private:
  class Engine final : public QPaintEngine {
   public:
    // Claiming every feature keeps QPainter from emulating some of them by other drawing calls.
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      // The point given is on the baseline, so the box begins one ascent above it: y 30 with
      // ascent 12 and descent 3 spans 18 to 33. The transform then turns it into device
      // coordinates, which can be compared with those of the cells.
      const QRectF place(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
      texts.push_back({item.text(), painter()->combinedTransform().mapRect(place)});
    }
    Type type() const override { return User; }

    std::vector<Text> texts;
  };

  QSize size_;
  // Mutable because paintEngine is const but has to hand out a pointer through which the painter
  // changes the engine.
  mutable Engine engine_;
};

// A number too long for the part of its cell that shows must lose its end, never its start: what
// the view draws of it must begin with its first digit, inside what shows.
bool CutsANumber(const QWidget& widget) {
  const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
  if (!view || !view->model()) return false;
  // The viewport is rendered, not the view with its frame and headers, because visualRect also
  // counts from the viewport's corner.
  const DrawnTexts drawn(*view->viewport());
  const QAbstractItemModel& model = *view->model();
  const QRect shown = view->viewport()->rect();
  // Looks at no more than the first 200 rows directly under the root index, which bounds the time
  // a long list takes.
  for (int row = 0; row < std::min(model.rowCount(view->rootIndex()), 200); ++row) {
    for (int column = 0; column < model.columnCount(view->rootIndex()); ++column) {
      const QModelIndex cell = model.index(row, column, view->rootIndex());
      const QString text = cell.data().toString();
      const QRect whole = view->visualRect(cell);
      const QRect part = whole.intersected(shown);
      if (text.isEmpty() || !text.front().isDigit() || part.isEmpty()) continue;
      // A number that fits into the visible part of its cell has no need to be cut, so it is not
      // judged.
      if (view->fontMetrics().horizontalAdvance(text) <= part.width()) continue;
      const DrawnTexts::Text* first = nullptr;  // the text may be drawn in several runs
      for (const DrawnTexts::Text& item : drawn.texts()) {
        const QPointF middle = item.place.center();
        // A run belongs to the cell if its middle is at the height of the row and it touches the
        // cell sideways. The leftmost such run is where the text begins.
        if (middle.y() < whole.top() || middle.y() > whole.bottom() ||
            item.place.right() < whole.left() || item.place.left() > whole.right()) {
          continue;
        }
        if (!first || item.place.left() < first->place.left()) first = &item;
      }
      // One pixel of tolerance is left at the edge. If the visible part of a cell with
      // "2024/05/04" starts at 0, a run that begins with "2" at 3 or at -1 passes; one at -40 is a
      // fault, and so is having no run at all.
      if (!first || !first->text.startsWith(text.front()) ||
          first->place.left() < part.left() - 1) {
        return true;
      }
    }
  }
  return false;
}

bool Scrolls(const QWidget& widget) {
  // Item views are not QScrollArea, so a list or table may scroll without being reported.
  const auto* area = qobject_cast<const QScrollArea*>(&widget);
  return area &&
         (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0);
}

void Inspect(const QWidget& parent, std::vector<std::string>& faults) {
  std::vector<const QWidget*> earlier;
  for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Skipping a child also skips everything inside it. Separate windows have this one as parent
    // but are not laid out in it.
    if (!child->isVisible() || child->isWindow()) continue;
    const std::string name =
        (child->objectName() + " (" + child->metaObject()->className() + ") ").toStdString();
    if (IsCut(*child)) faults.push_back(name + "is cut");
    for (const QString& text : TextsOf(*child)) {
      if (LacksGlyph(child->font(), text))
        faults.push_back(name + "lacks a glyph: " + text.toStdString());
    }
    if (IsUnusable(*child)) faults.push_back(name + "lacks a name, an icon or a tab stop");
    if (Scrolls(*child)) faults.push_back(name + "scrolls");
    if (CutsANumber(*child)) faults.push_back(name + "cuts the start of a number");
    if (IsOurs(*child)) {
      if (!parent.rect().contains(child->geometry())) faults.push_back(name + "sticks out");
      // Only siblings already visited are compared, so each overlapping pair is reported once,
      // under the later control. Qt's own parts are left out of this and of the test for sticking
      // out.
      for (const QWidget* other : earlier) {
        if (!other->geometry().intersects(child->geometry())) continue;
        faults.push_back(name + "overlaps " + other->objectName().toStdString());
      }
      earlier.push_back(child);
    }
    Inspect(*child, faults);
  }
}

}  // namespace

// In a window that is not shown no child counts as visible, so only the size check could report
// anything.
std::vector<std::string> LayoutFaults(QWidget& window) {
  // A change of size climbs one layout in each turn of the event loop.
  for (int turn = 0; turn < 10; ++turn) QApplication::processEvents();

  std::vector<std::string> faults;
  const QSize screen = window.screen()->size();
  if (window.size().expandedTo(screen) != screen) faults.emplace_back("larger than the screen");
  Inspect(window, faults);
  return faults;
}

}  // namespace velarion
