#pragma once

#include <QStyledItemDelegate>

namespace velarion {

// Lays out the text of every cell from left to right, whichever way the window reads: the cells of
// the program's tables hold numbers, dates, times, coordinates, file names and paths. A cell keeps
// the side that the window's direction gives it, and a text too long for it, or for the part of
// it that the view shows, loses its end, never its start.
class LeftToRightCells final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace velarion
