/*
 * A table view over a model that stores no cell texts: the view asks for a cell, and the column's
 * function works it out from the row number. The model does keep its own row count, which changes
 * only in Reload, so Reload must follow a change of the data. Headers are bound through Controls,
 * and each new caption fits the columns again. Fitting only widens a column; SetColumnWidths is
 * what can make one narrower.
 */
#include "app/widgets/text_table.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <algorithm>
#include <utility>

#include "app/widgets/controls.h"
#include "app/widgets/left_to_right_cells.h"

namespace velarion {

class TextTable::Model final : public QAbstractTableModel {
 public:
  // `columns` is declared first and so is filled first. `this->columns` then means the filled
  // member, where the bare name would mean the parameter that has been moved from.
  Model(TextTable& table, std::function<size_t()> row_count, std::vector<TableColumn> columns)
      : QAbstractTableModel(&table),
        columns(std::move(columns)),
        table_(table),
        row_count_(std::move(row_count)),
        headers_(this->columns.size()) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex&) const override { return static_cast<int>(columns.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!Exists(index)) return {};
    if (role == Qt::ForegroundRole) return ColorOf(table_.text_color, index);
    if (role == Qt::BackgroundRole) return ColorOf(table_.background_color, index);
    // An editor opens with the same text that the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return ToQString(columns[index.column()].text(index.row()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headers_[section];
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const bool editable = index.isValid() && columns[index.column()].edit;
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
  }

  bool setData(const QModelIndex& index, const QVariant& value, int /*role*/) override {
    if (!Exists(index)) return false;
    // Relies on flags(), which lets the view open an editor only in a column that has an `edit`
    // function.
    columns[index.column()].edit(index.row(), value.toString().toStdString());
    return true;
  }

  void SetHeader(int column, const QString& text) {
    headers_[column] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
  }

  // Rows come and go at the end, so that the view keeps its place.
  void UpdateRowCount() {
    const int rows = static_cast<int>(row_count_());
    if (rows == rows_) return;
    const bool more = rows > rows_;
    // Going from 5 rows to 8 announces rows 5 to 7 as inserted, and going back announces the same
    // rows as removed. `rows_` has to change between the begin and the end call, as Qt requires of
    // a model.
    more ? beginInsertRows({}, rows_, rows - 1) : beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    more ? endInsertRows() : endRemoveRows();
  }

  std::vector<TableColumn> columns;

 private:
  // A command may shorten the data, and let the window paint, before the table is reloaded.
  bool Exists(const QModelIndex& index) const {
    return index.isValid() && std::cmp_less(index.row(), row_count_());
  }

  // Without a rule, or with an invalid colour from it, the empty value leaves the cell in the
  // view's usual colours.
  static QVariant ColorOf(const std::function<QColor(size_t, int)>& rule, const QModelIndex& cell) {
    const QColor color = rule ? rule(cell.row(), cell.column()) : QColor();
    return color.isValid() ? QVariant(color) : QVariant();
  }

  const TextTable& table_;
  std::function<size_t()> row_count_;
  std::vector<QString> headers_;
  // The table stays empty until the first Reload, whatever `row_count_` would give.
  int rows_ = 0;
};

TextTable::TextTable(const char* name, Controls& controls, std::function<size_t()> row_count,
                     std::vector<TableColumn> columns)
    : model_(new Model(*this, std::move(row_count), std::move(columns))) {
  setObjectName(name);
  setModel(model_);
  LeftToRightCells::Use(*this);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(20);
  verticalHeader()->setDefaultSectionSize(20);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Limits how many rows sizeHintForColumn measures for FitColumns, so that a long table is fitted
  // quickly; a wide cell further down may not count.
  horizontalHeader()->setResizeContentsPrecision(50);

  std::vector<int> widths;
  widths.reserve(model_->columns.size());
  for (const TableColumn& column : model_->columns) widths.push_back(column.width);
  // Comes before the headers are bound, because Bind captions them at once and FitColumns then
  // widens from these widths.
  SetColumnWidths(widths);
  for (int column = 0; column < model_->columnCount({}); ++column) {
    controls.Bind(model_->columns[column].header, [this, column](const QString& text) {
      model_->SetHeader(column, text);
      FitColumns();
    });
  }
}

// The row count comes first, since FitColumns measures the model's rows. The repaint is for rows
// that stayed but changed their content, which the model does not announce.
void TextTable::Reload() {
  model_->UpdateRowCount();
  FitColumns();
  viewport()->update();
}

// `widths` needs an entry for each column; zero or less hides the column.
void TextTable::SetColumnWidths(const std::vector<int>& widths) {
  for (int column = 0; column < model_->columnCount({}); ++column) {
    setColumnHidden(column, widths[column] <= 0);
    if (widths[column] > 0) setColumnWidth(column, widths[column]);
  }
  FitColumns();
}

std::optional<size_t> TextTable::current_row() const {
  if (!currentIndex().isValid()) return std::nullopt;
  return currentIndex().row();
}

void TextTable::SetCurrentRow(std::optional<size_t> row) {
  if (row == current_row()) return;
  // Stays in the column of the current cell. Without one, column() is -1, and the first column is
  // taken.
  const int column = std::max(currentIndex().column(), 0);
  // A row that the model does not have yet gives an invalid index and leaves no current cell, so
  // call Reload before choosing a new row.
  setCurrentIndex(row ? model_->index(static_cast<int>(*row), column) : QModelIndex());
}

void TextTable::FitColumns() {
  for (int column = 0; column < model_->columnCount({}); ++column) {
    if (isColumnHidden(column)) continue;
    const int cells = model_->columns[column].fit ? sizeHintForColumn(column) : 0;
    const int header = horizontalHeader()->sectionSizeHint(column);
    // A column 70 wide with a header of 55 and cells of 92 becomes 92, and stays so when its cells
    // get shorter.
    setColumnWidth(column, std::max({columnWidth(column), header, cells}));
  }
}

TableColumn RowNumberColumn(int width) {
  // Rows count from 0 in the model and from 1 on the screen.
  return {.width = width, .text = [](size_t row) { return std::to_string(row + 1); }};
}

}  // namespace velarion
