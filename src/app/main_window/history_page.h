#pragma once

#include <QWidget>

class QPushButton;

namespace velarion {

class TextTable;
class WindowContext;

// The tracks that were imported before.
class HistoryPage final : public QWidget {
 public:
  explicit HistoryPage(WindowContext& context);

 private:
  void ApplyColumnWidths();
  void resizeEvent(QResizeEvent* event) override;

  TextTable* table_;
  QPushButton* delete_;
  bool professional_ = false;
};

}  // namespace velarion
