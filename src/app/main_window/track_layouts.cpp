/*
 * Builds the content of the main window for the two layouts without a photo step. Both put the
 * step column beside a tab widget through Columns; they differ in the tabs, which are two plain
 * sheets in one case and a TrackPages in the other. TrackPages addresses its tabs by the values of
 * TrackSheet, so the order in which sheets are added matters. Its tables and buttons act on the
 * shared workspace, and refresh handlers carry the resulting state back to the widgets. The
 * browsers belong to the main window's interface and are only placed here.
 */
#include "app/main_window/track_layouts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <array>

#include "app/language/language_page.h"
#include "app/main_window/export_box.h"
#include "app/main_window/history_page.h"
#include "app/main_window/main_window.h"
#include "app/main_window/mode_list.h"
#include "app/main_window/page_stack.h"
#include "app/main_window/step_column.h"
#include "app/main_window/track_step.h"
#include "app/main_window/track_tables.h"
#include "app/web/web_view.h"
#include "app/widgets/reading_margins.h"
#include "app/widgets/text_table.h"
#include "trip/pages/track_only_pages.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

constexpr int kStepColumnWidth = 325;

// Each part comes with its stretch factor, which shares out the spare height; a part with 0 leaves
// it to the others. An empty list gives a sheet that has its layout but no content, which
// AboutSheet fills itself.
QWidget* Sheet(const char* name, std::initializer_list<std::pair<QWidget*, int>> parts) {
  auto* sheet = new QWidget;
  sheet->setObjectName(name);
  auto* rows = new QVBoxLayout(sheet);
  rows->setContentsMargins(kLayoutGap, kLayoutGap, kLayoutGap, kLayoutGap);
  for (const auto& [part, stretch] : parts) rows->addWidget(part, stretch);
  return sheet;
}

// The tab widget, with the mode list above it on the right.
QWidget* PageArea(WindowContext& context, QTabWidget* tabs) {
  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(ModeList(context));

  auto* area = new QWidget;
  auto* rows = new QVBoxLayout(area);
  SetReadingMargins(*area, *rows, 0, kLayoutGap, kLayoutGap, 0);  // a gap from the far side
  rows->setSpacing(kLayoutGap);
  rows->addLayout(top);
  rows->addWidget(tabs, 1);
  return area;
}

// The step column has a fixed width and the page area takes the rest: of 1000 pixels, 325 go to
// the steps and 675 to the pages. Spacing is 0 because both sides bring their own margins.
QWidget* Columns(WindowContext& context, QTabWidget* tabs) {
  auto* content = new QWidget;
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins({});
  columns->setSpacing(0);
  columns->addWidget(StepColumn(context, kStepColumnWidth, [&context](QVBoxLayout& steps) {
    steps.addWidget(new TrackStep(context), 1);
  }));
  columns->addWidget(PageArea(context, tabs), 1);
  return content;
}

// The pages of the track-only layout's tab widget, in their order.
enum class TrackSheet { kMap, kData, kHistory, kSpeeding, kSettings, kPointList, kAbout };

// Tab widget of the track-only layout. Sheets that the mode does not offer are hidden, not
// removed, so the index of a tab stays equal to its TrackSheet value.
class TrackPages final : public QTabWidget {
 public:
  explicit TrackPages(MainWindow& window);

 private:
  void AddSheet(TrackSheet sheet, QWidget* page, const Caption& caption);
  QWidget* MapSheet(MainWindow& window);
  QWidget* DataSheet();
  QWidget* HistorySheet();
  QWidget* SpeedingSheet();
  QWidget* SpeedLimitGroup();
  QWidget* AboutSheet();
  void Show(MainPage page);

  WindowContext& context_;
};

TrackPages::TrackPages(MainWindow& window) : context_(window.context()) {
  setObjectName("PageControl3");
  AddSheet(TrackSheet::kMap, MapSheet(window), PageTitle(MainPage::kMap));
  AddSheet(TrackSheet::kData, DataSheet(), LangKey{"Google_Maps", "lang_90092", "Data"});
  AddSheet(TrackSheet::kHistory, HistorySheet(), PageTitle(MainPage::kHistory));
  AddSheet(TrackSheet::kSpeeding, SpeedingSheet(),
           LangKey{"Google_Maps", "lang_90111", "Speed Management"});
  AddSheet(TrackSheet::kSettings, new LanguagePage(context_),
           LangKey{"Google_Maps", "lang_90005", "Setting"});
  // The point list has no caption and is hidden right below, but it still takes index 5. Without
  // it the about sheet would move from 6 to 5 and no longer match kAbout.
  AddSheet(TrackSheet::kPointList, Sheet("TabSheet7", {{PointListTable(context_), 1}}), {});
  AddSheet(TrackSheet::kAbout, AboutSheet(), PageTitle(MainPage::kAbout));
  setTabVisible(static_cast<int>(TrackSheet::kPointList), false);

  // The basic mode shows the map and the history alone.
  context_.refreshed.Add([this](const WindowState& state) {
    // The point list is left out on purpose of this list: named here, it would appear in the
    // professional mode.
    for (const TrackSheet sheet :
         {TrackSheet::kData, TrackSheet::kSpeeding, TrackSheet::kSettings, TrackSheet::kAbout}) {
      setTabVisible(static_cast<int>(sheet), state.professional);
    }
  });
  window.page_asked_for.Add([this](MainPage page) { Show(page); });
}

void TrackPages::AddSheet(TrackSheet sheet, QWidget* page, const Caption& caption) {
  const int index = addTab(page, {});
  // Show and the calls of setTabVisible cast a TrackSheet to an index, so a sheet added out of
  // order would make them act on the wrong tab. The check runs only in builds with Qt's assertions
  // on.
  Q_ASSERT(index == static_cast<int>(sheet));
  context_.controls.Bind(caption, [this, index](const QString& text) { setTabText(index, text); });
}

// The path browser shows the track and its segments, the other one a row of a list.
QWidget* TrackPages::MapSheet(MainWindow& window) {
  auto* browsers = new QStackedWidget;
  browsers->setObjectName("Google_Map_track");
  window.map().setObjectName("CppWebBrowser3");
  window.row_map()->setObjectName("CppWebBrowser4");
  // Adding a browser to the stack makes the stack its parent. The first one added is shown until a
  // refresh chooses.
  browsers->addWidget(&window.map());
  browsers->addWidget(window.row_map());
  context_.refreshed.Add([&window, browsers](const WindowState& state) {
    browsers->setCurrentWidget(state.shows_row_page ? window.row_map() : &window.map());
  });
  return browsers;
}

QWidget* TrackPages::DataSheet() {
  TextTable* stops = StopTable(context_);
  TextTable* totals = TrackTotalsTable(context_);
  TextTable* segments = SegmentTotalsTable(context_);
  OnDoubleClick(context_, stops, ShowStopListPage);
  OnDoubleClick(context_, segments, ShowSegmentPage);
  // Reopening the track needs no row, so this table is connected directly and not through
  // OnDoubleClick as the other two are.
  context_.On(totals, &TextTable::doubleClicked,
              [&workspace = context_.workspace] { ReopenTrack(workspace); });
  QWidget* sheet = Sheet("Data_track", {{stops, 5}, {totals, 1}, {segments, 2}});
  // This table gets no place in the layout; it exists as a hidden child of the sheet.
  Hidden(TrackDataTable(context_), *sheet);
  return sheet;
}

QWidget* TrackPages::HistorySheet() {
  auto* update = new QPushButton;
  update->setObjectName("BitBtn33");
  context_.controls.Bind(LangKey{"Google_Maps", "lang_90093", "Update"},
                         [update](const QString& text) { update->setText(text); });
  // Only the click is forwarded, so the button keeps a caption of its own. Qt ignores the trigger
  // while the action itself is disabled, whatever the button shows.
  connect(update, &QPushButton::clicked, context_.actions.check_for_update, &QAction::trigger);
  context_.refreshed.Add([update](const WindowState& state) { update->setEnabled(state.online); });

  QPushButton* csv = context_.controls.Button(
      "Button7", LangKey{"Google_Maps", "lang_90109", "CSV File"}, "file-spreadsheet");
  context_.On(csv, &QPushButton::clicked,
              [&workspace = context_.workspace] { SavePointCsv(workspace); });
  context_.refreshed.Add([csv](const WindowState& state) { csv->setEnabled(state.has_track); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(csv);
  buttons->addWidget(update);
  buttons->addStretch();
  auto* tools = new QHBoxLayout;
  tools->addWidget(new ExportBox(context_));
  tools->addLayout(buttons);
  tools->addStretch();

  // Built by hand because Sheet takes widgets only, and the tools are a layout.
  auto* sheet = new QWidget;
  auto* rows = new QVBoxLayout(sheet);
  rows->setContentsMargins(kLayoutGap, kLayoutGap, kLayoutGap, kLayoutGap);
  rows->addWidget(new HistoryPage(context_), 1);
  rows->addLayout(tools);
  return sheet;
}

QWidget* TrackPages::SpeedingSheet() {
  TextTable* speeding = SpeedingTable(context_);
  OnDoubleClick(context_, speeding, ShowSpeedingPage);
  // The table takes the spare height; the group below keeps the height it asks for.
  return Sheet("TabSheet4", {{speeding, 1}, {SpeedLimitGroup(), 0}});
}

// Off at every start. The choice takes effect when the track is opened again.
QWidget* TrackPages::SpeedLimitGroup() {
  Workspace& workspace = context_.workspace;
  Controls& controls = context_.controls;
  QGroupBox* group =
      controls.Group("GroupBox15", LangKey{"Google_Maps", "lang_90110", "Speed Control"});
  // The helper captures this function's locals by reference and must not outlive it. The handlers
  // inside hold the button by value and refer to the workspace, which is not a local.
  const auto choice = [&](const char* name, const LangKey& caption, bool on) {
    auto* button = new QRadioButton;
    button->setObjectName(name);
    controls.Bind(caption, [button](const QString& text) { button->setText(text); });
    // Qt raises clicked for the user's action but not for setChecked, so the refresh below does
    // not set the option again.
    context_.On(button, &QRadioButton::clicked, [&workspace, on] { SetSpeedLimit(workspace, on); });
    context_.refreshed.Add([&workspace, button, on](const WindowState&) {
      // With the limit off, the button for false compares equal and is checked, and the one for
      // true is not. Reading the option each time keeps exactly one of the two checked.
      button->setChecked(workspace.options.speed_limit_on == on);
    });
    return button;
  };
  std::vector<Caption> limits;
  limits.reserve(std::size(kSpeedLimits));
  // The captions follow the order of kSpeedLimits, so an index in the list is also an index into
  // the array.
  for (const int limit : kSpeedLimits) limits.emplace_back(std::to_string(limit));
  QComboBox* limit =
      controls.List("ComboBox4", LangKey{"Google_Maps", "lang_90113", "Setting(km/hr)"}, limits);
  context_.On(limit, &QComboBox::currentIndexChanged, [&workspace, limit] {
    // A list without a selection has the index -1, which as a size_t would be a huge index into
    // the array. The option then keeps its value.
    if (limit->currentIndex() >= 0)
      workspace.options.speed_limit = kSpeedLimits[static_cast<size_t>(limit->currentIndex())];
  });
  QPushButton* reload = controls.Button(
      "Button16", LangKey{"Google_Maps", "lang_90118", "Reload Track File"}, "refresh-cw");
  context_.On(reload, &QPushButton::clicked, [&workspace] { ReopenTrack(workspace); });
  context_.refreshed.Add([&workspace, limit, reload](const WindowState&) {
    const Options& options = workspace.options;
    // A limit that is not among kSpeedLimits gives an index one past the last entry. Qt answers
    // that by clearing the selection, and the check in the handler above leaves the option as it
    // is.
    limit->setCurrentIndex(static_cast<int>(std::ranges::find(kSpeedLimits, options.speed_limit) -
                                            kSpeedLimits.begin()));
    limit->setEnabled(options.speed_limit_on);
    reload->setEnabled(options.speed_limit_on);
  });

  auto* row = new QHBoxLayout(group);
  row->addWidget(choice("RadioButton3", LangKey{"Google_Maps", "lang_90112", "None"}, false));
  row->addWidget(
      choice("RadioButton4", LangKey{"Google_Maps", "lang_90113", "Setting(km/hr)"}, true));
  row->addWidget(limit);
  row->addWidget(reload);
  row->addStretch();
  return group;
}

QWidget* TrackPages::AboutSheet() {
  QPushButton* about = Controls::Button("Button19", context_.actions.about);
  QWidget* sheet = Sheet("TabSheet8", {});
  // The cast holds because Sheet installs a QVBoxLayout; it has to change along with Sheet. The
  // stretches above and below the button keep it in the middle.
  auto* rows = static_cast<QVBoxLayout*>(sheet->layout());
  rows->addStretch();
  rows->addWidget(about, 0, Qt::AlignCenter);
  rows->addStretch();
  Hidden(Controls::Button("Button18", context_.actions.open_faq), *sheet);
  return sheet;
}

// Translates the pages of the main window into tabs by name, as the two enums are numbered
// separately: kLanguage, for instance, leads to kSettings at index 4.
void TrackPages::Show(MainPage page) {
  switch (page) {
    case MainPage::kMap:
      return setCurrentIndex(static_cast<int>(TrackSheet::kMap));
    case MainPage::kHistory:
      return setCurrentIndex(static_cast<int>(TrackSheet::kHistory));
    case MainPage::kLanguage:
      return setCurrentIndex(static_cast<int>(TrackSheet::kSettings));
    case MainPage::kAbout:
      return setCurrentIndex(static_cast<int>(TrackSheet::kAbout));
    default:
      return;  // the photo layout's pages have no place here
  }
}

}  // namespace

QWidget* BuildMapOnlyLayout(MainWindow& window) {
  WindowContext& context = window.context();
  auto* tabs = new QTabWidget;
  tabs->setObjectName("PageControl2");
  window.map().setObjectName("CppWebBrowser2");
  QWidget* map = Sheet("TabSheet1", {{&window.map(), 1}});
  // The map fills its sheet to the edges, so the margins that Sheet has set are taken away again.
  map->layout()->setContentsMargins({});
  tabs->addTab(map, {});
  tabs->addTab(Sheet("TabSheet2", {{TrackSpeedTable(context), 1}}), {});
  // The tabs are added without text and named by their position, 0 for the map and 1 for the speed
  // table. A tab put before them would shift both captions.
  context.controls.Bind(PageTitle(MainPage::kMap),
                        [tabs](const QString& text) { tabs->setTabText(0, text); });
  context.controls.Bind("Speed_data", [tabs](const QString& text) { tabs->setTabText(1, text); });
  return Columns(context, tabs);
}

QWidget* BuildTrackOnlyLayout(MainWindow& window) {
  // The pages are created before Columns runs, so their refresh handlers are registered ahead of
  // those of the step column.
  return Columns(window.context(), new TrackPages(window));
}

}  // namespace velarion
