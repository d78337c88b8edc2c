/*
 * Lists the trip's photos in a table and passes the user's actions on to the context and the photo
 * menu. Selecting a row goes to context_.photos, and each refresh brings the current row back from
 * there, so the table does not decide the selection alone. Cells are read from the workspace when
 * asked for, so it must outlive the table.
 */
#include "app/main_window/photo_grid_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "app/context/window_context.h"
#include "app/main_window/photo_menu.h"
#include "app/widgets/photo_columns.h"
#include "base/text.h"

namespace velarion {
namespace {

std::vector<TableColumn> Columns(const Workspace& workspace) {
  const PhotoGrid& photos = workspace.trip.photos;
  std::vector<TableColumn> columns = PhotoColumns(photos, workspace.formats);
  columns.push_back({LangKey{"Grid_Dlg", "lang_00207", "Description"}, 300,
                     [&](size_t row) { return ReplaceLineBreaks(photos[row].description, " "); },
                     false});
  return columns;
}

// The position state is tested before the match: a borrowed or unplaced photo keeps its colour
// however close the match is. Otherwise a match 599 seconds away is black and one of 600 is grey;
// without a match the colour is left unset.
QColor TextColor(const Photo& photo) {
  constexpr int kFarMatchSeconds = 600;
  if (photo.position_state == PositionState::kBorrowed) return Qt::blue;
  if (photo.position_state == PositionState::kUnplaced) return Qt::red;
  if (!photo.match_seconds) return {};
  return *photo.match_seconds < kFarMatchSeconds ? QColor(Qt::black) : QColor(105, 105, 105);
}

}  // namespace

PhotoGridView::PhotoGridView(WindowContext& context)
    : TextTable(
          "StringGrid2", context.controls,
          [&trip = context.workspace.trip] { return trip.photos.size(); },
          Columns(context.workspace)),
      context_(context),
      menu_(new PhotoMenu(context, this)) {
  viewport()->setCursor(Qt::PointingHandCursor);
  context.controls.Describe(this, kOpenPhotoFiles);
  text_color = [&photos = context.workspace.trip.photos](size_t row, int column) {
    return column == 0 ? QColor() : TextColor(photos[row]);
  };

  context.On(selectionModel(), &QItemSelectionModel::currentRowChanged,
             [this] { SelectCurrentRow(); });
  // A click on the row that is already current changes no row, so it needs its own connection.
  context.On(this, &QTableView::clicked, [this] { SelectCurrentRow(); });
  context.On(this, &QTableView::doubleClicked, [this] { ShowCurrentPhoto(); });
  context.refreshed.Add([this](const WindowState&) {
    // Reloads first, so that the row set next exists in the new list.
    Reload();
    SetCurrentRow(context_.photos.current_row());
  });
}

void PhotoGridView::SelectCurrentRow() {
  if (const auto row = current_row()) context_.photos.Select(*row);
}

void PhotoGridView::ShowCurrentPhoto() {
  const std::optional<size_t> row = current_row();
  // The comment page opens only if the photo could be shown and the advanced settings are on.
  if (row && context_.photos.Show(*row) && context_.workspace.options.advance_settings) {
    context_.workspace.view.ShowPage(MainPage::kComment);
  }
}

void PhotoGridView::keyPressEvent(QKeyEvent* event) {
  // With no photos, every key is passed on to the parent widget.
  if (context_.workspace.trip.photos.empty()) return event->ignore();
  switch (event->key()) {
    case Qt::Key_Delete:
      return context_.Run([this] { menu_->Delete(); });
    // W and S count with any modifier and do not reach the table's own search by typing.
    case Qt::Key_W:
      return context_.Run([this] { menu_->Move(-1); });
    case Qt::Key_S:
      return context_.Run([this] { menu_->Move(1); });
    default:
      TextTable::keyPressEvent(event);
  }
}

void PhotoGridView::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

}  // namespace velarion
