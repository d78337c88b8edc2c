#include "app/main_window/history_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

#include "app/context/window_context.h"
#include "app/main_window/history_widths.h"
#include "app/main_window/page_stack.h"
#include "app/widgets/text_table.h"
#include "trip/tracks/history_commands.h"

namespace velarion {
namespace {

enum Column { kFileName, kStart, kEnd, kComment, kPageName };

std::vector<TableColumn> Columns(WindowContext& context) {
  Workspace& workspace = context.workspace;
  const auto column = [&workspace](Column index, std::string HistoryRecord::*cell) {
    return TableColumn{
        .header = Caption([&workspace, index](const Language&) {
          return HistoryCaptions(workspace)[index + 1];  // the job number is not shown
        }),
        .text = [&workspace, cell](size_t row) { return workspace.history.rows()[row].*cell; }};
  };
  std::vector columns = {column(kFileName, &HistoryRecord::file_name),
                         column(kStart, &HistoryRecord::start), column(kEnd, &HistoryRecord::end),
                         column(kComment, &HistoryRecord::comment),
                         column(kPageName, &HistoryRecord::page_name)};
  columns[kComment].edit = [&context](size_t row, const std::string& text) {
    context.Run([&] { CommentHistoryRow(context.workspace, row, text); });
  };
  return columns;
}

}  // namespace

HistoryPage::HistoryPage(WindowContext& context)
    : context_(context),
      photo_history_(context.workspace.edition.layout_mode == LayoutMode::kPhotos),
      table_(new TextTable(
          photo_history_ ? "StringGrid10" : "StringGrid11", context.controls,
          [&history = context.workspace.history] { return history.rows().size(); },
          Columns(context))) {
  setObjectName(photo_history_ ? "Management" : "Management_track");
  context.controls.Describe(table_, PageTitle(MainPage::kHistory));
  table_->setEditTriggers(table_->editTriggers() | TextTable::SelectedClicked);
  table_->text_color = [&history = context.workspace.history](size_t row, int /*column*/) {
    return history.rows()[row].head ? QColor(Qt::black) : QColor(105, 105, 105);
  };
  connect(table_, &TextTable::doubleClicked, this, [this](const QModelIndex& cell) {
    context_.Run([&] { OpenCell(static_cast<size_t>(cell.row()), cell.column()); });
  });

  QAction* delete_row = RowAction("N1", DeleteHistoryRow);
  QPushButton* delete_button =
      context.controls.Button(photo_history_ ? "ClearRow" : "ClearRow1",
                              LangKey{"Google_Maps", "lang_90097", "Delete"}, "trash");
  connect(delete_button, &QPushButton::clicked, delete_row, &QAction::trigger);
  AddMenu(delete_row);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->addWidget(table_, 1);
  rows->addWidget(delete_button, 0, Qt::AlignLeft);

  context.refreshed.Add([this](const WindowState& state) {
    table_->Reload();
    if (std::exchange(professional_, state.professional) != state.professional) {
      ApplyColumnWidths();
    }
  });
}

QAction* HistoryPage::RowAction(const char* name, RowCommand command) {
  return context_.AddCommand(name, [this, command] {
    if (const std::optional<size_t> row = table_->current_row()) command(context_.workspace, *row);
  });
}

void HistoryPage::AddMenu(QAction* delete_row) {
  auto* menu = new QMenu(this);
  menu->setObjectName("PopupMenu3");
  const auto add = [&](QAction* action, const LangKey& caption) {
    context_.controls.Bind(caption, [action](const QString& text) { action->setText(text); });
    menu->addAction(action);
  };
  add(delete_row, LangKey{"Google_Maps", "lang_90097", "Delete"});
  add(RowAction("Copy1", SaveHistoryTrackCopy),
      LangKey{"Google_Maps", "lang_90193", "Save as file"});

  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QWidget::customContextMenuRequested, menu,
          [this, menu](QPoint place) { menu->popup(table_->viewport()->mapToGlobal(place)); });
}

void HistoryPage::OpenCell(size_t row, int column) {
  if (column == kFileName) OpenHistoryTrack(context_.workspace, row);
  if (column == kPageName) OpenHistoryPage(context_.workspace, row);
}

void HistoryPage::ApplyColumnWidths() {
  const std::array widths = HistoryColumnWidths(table_->width(), photo_history_, professional_);
  table_->SetColumnWidths({widths.begin(), widths.end()});
}

void HistoryPage::resizeEvent(QResizeEvent* /*event*/) { ApplyColumnWidths(); }

void HistoryPage::showEvent(QShowEvent* event) {
  if (event->spontaneous()) return;     // the window came back, not the page
  table_->SetCurrentRow(std::nullopt);  // its row is about to move
  context_.Run([this] { RegroupHistory(context_.workspace); });
}

}  // namespace velarion
