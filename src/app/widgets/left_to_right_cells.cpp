#include "app/widgets/left_to_right_cells.h"

#include <QAbstractItemView>
#include <QStyle>

namespace velarion {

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

// A cell that the edge of the view cuts is drawn in the part that shows.
void LeftToRightCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (view == nullptr || view->viewport()->rect().contains(option.rect)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem shown = option;
  shown.rect = option.rect.intersected(view->viewport()->rect());
  QStyledItemDelegate::paint(painter, shown, index);
}

}  // namespace velarion
