#pragma once

#include <QColor>
#include <QTableView>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/caption.h"

namespace velarion {

class Controls;

struct TableColumn {
  Caption header;
  // 0 hides the column. A shown one is widened where the header, or with `fit` the cells in view,
  // would be cut.
  int width = 60;
  std::function<std::string(size_t row)> text;
  bool fit = true;
  std::function<void(size_t row, const std::string& text)> edit;  // none: read-only
};

// A table that holds no data: each cell is formatted when it is drawn. Rows count from 0.
class TextTable : public QTableView {
 public:
  TextTable(const char* name, Controls& controls, std::function<size_t()> row_count,
            std::vector<TableColumn> columns);

  // Shows the data as it is now. The current row and the scroll position stay where they can.
  void Reload();

  // One width for each column; 0 hides it.
  void SetColumnWidths(const std::vector<int>& widths);

  std::optional<size_t> current_row() const;
  void SetCurrentRow(std::optional<size_t> row);

  // Optional. An invalid colour leaves the usual one.
  std::function<QColor(size_t row, int column)> text_color;
  std::function<QColor(size_t row, int column)> background_color;

 private:
  class Model;

  void FitColumns();

  Model* model_;
};

// The column that numbers the rows from 1.
TableColumn RowNumberColumn(int width);

}  // namespace velarion
