#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace velarion {

// Lays out the text of every cell of `view` from left to right, whichever way the window reads:
// the cells of the program's tables hold numbers, dates, times, coordinates, file names and paths.
// A cell keeps the side that the window's direction gives it, and a text too long for it, or for
// the part of it that the view shows, loses its end, never its start.
//
// What a cell that the side of the view cuts shows depends on the scroll position, so the view
// paints all of itself anew at each sideways scroll, where it would otherwise move the pixels that
// it drew before and paint only what comes into view.
class LeftToRightCells final : public QStyledItemDelegate {
 public:
  // Owned by `view`, and its delegate for all cells from now on.
  static void Use(QAbstractItemView& view);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  explicit LeftToRightCells(QObject* parent) : QStyledItemDelegate(parent) {}
};

}  // namespace velarion
