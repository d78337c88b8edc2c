#pragma once

#include <QWidget>
#include <cstddef>

class QAction;

namespace velarion {

class TextTable;
class WindowContext;
struct Workspace;

// The tracks that were imported before. Every change made here is saved at once.
class HistoryPage final : public QWidget {
 public:
  explicit HistoryPage(WindowContext& context);

 private:
  using RowCommand = void (*)(Workspace&, size_t row);

  QAction* RowAction(const char* name, RowCommand command);
  void AddMenu(QAction* delete_row);
  void OpenCell(size_t row, int column);
  void ApplyColumnWidths();
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

  WindowContext& context_;
  const bool photo_history_;
  TextTable* table_;
  bool professional_ = false;
};

}  // namespace velarion
