#include "app/main_window/history_page.h"

#include <QBoxLayout>
#include <QPushButton>

#include "app/main_window/page_stack.h"
#include "app/main_window/window_context.h"
#include "app/widgets/text_table.h"

namespace velarion {
namespace {

std::vector<TableColumn> Columns() {
  return {
      {.header = LangKey{"Grid_Dlg", "lang_00212", "FileName"}, .fit = false},
      {.header = LangKey{"Google_Dlg", "lang_20013", "Start"}},
      {.header = LangKey{"Google_Dlg", "lang_20014", "End"}},
      {.header = LangKey{"Grid_Dlg", "lang_00213", "Comment"}, .fit = false},
      {.header = LangKey{"Grid_Dlg", "lang_00214", "Path HTML"}, .fit = false},
  };
}

}  // namespace

HistoryPage::HistoryPage(WindowContext& context)
    : table_(new TextTable(
          "StringGrid10", context.controls, [] { return size_t{0}; }, Columns())),
      delete_(context.controls.Button("ClearRow", LangKey{"Google_Maps", "lang_90097", "Delete"},
                                      "trash")) {
  setObjectName("Management");
  context.controls.Describe(table_, PageTitle(MainPage::kHistory));

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->addWidget(table_, 1);
  rows->addWidget(delete_, 0, Qt::AlignLeft);

  context.refreshed.Add([this](const WindowState& state) {
    table_->Reload();
    if (std::exchange(professional_, state.professional) != state.professional) ApplyColumnWidths();
  });
}

void HistoryPage::ApplyColumnWidths() {
  const int spare = width() - 290;
  const int half = spare / 2;
  const int third = spare * 33 / 100;
  table_->SetColumnWidths(professional_ ? std::vector{third + 50, 130, 130, third - 20, third - 20}
                                        : std::vector{half + 2, 130, 130, half, 0});
}

void HistoryPage::resizeEvent(QResizeEvent* /*event*/) { ApplyColumnWidths(); }

}  // namespace velarion
