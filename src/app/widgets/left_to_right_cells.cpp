#include "app/widgets/left_to_right_cells.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace velarion {

void LeftToRightCells::Use(QAbstractItemView& view) {
  view.setItemDelegate(new LeftToRightCells(&view));
  QObject::connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, &view,
                   [&view] { view.viewport()->update(); });
}

void LeftToRightCells::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->direction != Qt::RightToLeft) return;
  option->displayAlignment =
      QStyle::visualAlignment(Qt::RightToLeft, option->displayAlignment) | Qt::AlignAbsolute;
  option->direction = Qt::LeftToRight;
  option->textElideMode = Qt::ElideRight;
  if (option->decorationPosition == QStyleOptionViewItem::Left) {
    option->decorationPosition = QStyleOptionViewItem::Right;  // an icon still leads its text
  }
}

// A cell that a side of the view cuts is drawn in the part of it that shows. One that the top or
// the bottom cuts keeps its whole height, so that its text stays in its place as the view scrolls
// up and down.
void LeftToRightCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  const QRect shown = view ? view->viewport()->rect() : option.rect;
  QStyleOptionViewItem part = option;
  part.rect.setLeft(std::max(option.rect.left(), shown.left()));
  part.rect.setRight(std::min(option.rect.right(), shown.right()));
  QStyledItemDelegate::paint(painter, part.rect.isValid() ? part : option, index);
}

}  // namespace velarion
