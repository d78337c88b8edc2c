/*
 * Asks in a modal dialog which of the given track records to open. Each record becomes one list
 * row with a check box, and the ticks are the only state: they set the look of a row, decide
 * whether Start may close the dialog, and are read once more for the result.
 */
#include "app/dialogs/track_chooser.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "app/widgets/controls.h"
#include "app/widgets/left_to_right_cells.h"

namespace velarion {
namespace {

constexpr LangKey kInvitation{"Google_Maps", "lang_90170", "Choose track files , and start ......"};

// A row of the list, red and larger while it is ticked.
class TrackItem final : public QTreeWidgetItem {
 public:
  explicit TrackItem(const HistoryRecord& row)
      : QTreeWidgetItem({"", ToQString(row.file_name), ToQString(row.start), ToQString(row.end)}) {
    // An item has a check box only once a check state is set, so this also makes the box appear.
    setCheckState(0, Qt::Unchecked);
    setSizeHint(0, {20, 24});  // room for the larger text
  }

  // The look is worked out from the tick at each paint and not stored. checkState() itself calls
  // data() with another role, which goes straight to the base class, so this does not recurse
  // without end.
  QVariant data(int column, int role) const override {
    if (role == Qt::ForegroundRole && checkState(0) == Qt::Checked) return QColor(Qt::red);
    if (role == Qt::FontRole && checkState(0) == Qt::Checked) {
      // treeWidget() is null until the item is in a list. Items start unticked, so this is reached
      // only after they were added.
      QFont font = treeWidget()->font();
      font.setPointSize(12);
      return font;
    }
    return QTreeWidgetItem::data(column, role);
  }
};

QTreeWidget* TrackList(std::span<const HistoryRecord> rows, const Language& language) {
  auto* list = new QTreeWidget;
  list->setObjectName("ListView1");
  list->setMinimumSize(695, 157);
  list->setRootIsDecorated(false);
  // Rows are chosen by their ticks alone; a highlighted row would look like a choice without being
  // one.
  list->setSelectionMode(QTreeWidget::NoSelection);
  LeftToRightCells::Use(*list);
  list->setHeaderLabels({"", ToQString(language.FixedText("檔案名稱", "FileName")),
                         ToQString(language.FixedText("開始時間", "Start Time")),
                         ToQString(language.FixedText("結束時間", "End Time"))});
  list->header()->setMinimumSectionSize(20);
  for (int column = 0; const int width : {24, 253, 200, 200}) list->setColumnWidth(column++, width);
  for (const HistoryRecord& row : rows) list->addTopLevelItem(new TrackItem(row));

  // A tick changes the look of its whole row.
  QObject::connect(list, &QTreeWidget::itemChanged, list, [list] { list->viewport()->update(); });
  return list;
}

// Row numbers serve as indexes into the caller's records. This holds because TrackList adds one
// item for each record in their order and the list is not sorted.
std::vector<size_t> TickedRows(const QTreeWidget& list) {
  std::vector<size_t> ticked;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    if (list.topLevelItem(row)->checkState(0) == Qt::Checked) ticked.push_back(row);
  }
  return ticked;
}

}  // namespace

std::vector<size_t> RunTrackChooser(std::span<const HistoryRecord> rows, const Language& language,
                                    QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("TForm16");
  dialog.setWindowTitle(ToQString(language.LangText("Google_Maps", "lang_90169", "Open file")));

  Controls controls(language);
  QTreeWidget* list = TrackList(rows, language);
  controls.Describe(list, kInvitation);
  QPushButton* start = controls.Button("Button1", LangKey{"Google_Maps", "lang_90240", "Start"});
  QObject::connect(start, &QPushButton::clicked, [&] {
    // Start does nothing while no row is ticked, so an accepted dialog has at least one row to
    // return.
    if (!TickedRows(*list).empty()) dialog.accept();
  });

  auto* layout = new QVBoxLayout(&dialog);
  layout->setSpacing(10);
  layout->addWidget(controls.Label("Label2", kInvitation));
  layout->addWidget(list);
  layout->addWidget(start);
  dialog.resize(718, 265);
  // The ticks are read here while the dialog, which owns the list, still exists.
  return dialog.exec() == QDialog::Accepted ? TickedRows(*list) : std::vector<size_t>();
}

}  // namespace velarion
