/*
 * Shows an UploadForm as a dialog and writes the user's entries back into it. Text fields and mode
 * boxes change form_.entries directly, while choices from the service's lists go through
 * BusyDialog::Run. The refresh after each command fills those lists again from the form, so the
 * form holds the state and the widgets only mirror it. Upload passes the window itself to
 * form_.Upload, which can then report progress and ask whether the window is closing.
 */
#include "app/upload/upload_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "app/widgets/text_box.h"

namespace velarion {
namespace {

constexpr LangKey kUpload{"Google_Maps", "lang_90121", "Upload"};
constexpr char kNecessaryMark[] = "＊";

enum Column { kMark, kCaption, kFields };

QLayout* SideBySide(const std::vector<QWidget*>& widgets) {
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  for (QWidget* widget : widgets) row->addWidget(widget);
  return row;
}

}  // namespace

UploadWindow::UploadWindow(Workspace& workspace, UploadForm& form, QWidget* parent)
    : BusyDialog("Tfm_upload", workspace.prompts, parent),
      language_(workspace.language),
      form_(form),
      controls_(language_),
      inputs_(new QWidget),
      rows_(new QGridLayout(inputs_)) {
  setWindowTitle(ToQString(language_.LangText(kUpload)));
  setMinimumWidth(600);
  rows_->setContentsMargins({});
  rows_->setVerticalSpacing(10);
  rows_->setColumnStretch(kFields, 1);
  AddDescriptionRows();
  if (form_.is_photo_trip()) AddFilingRows();
  AddStoryRow();
  AddThumbnailRow();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 20, 20, 16);
  column->setSpacing(12);
  column->addWidget(inputs_, 1);
  column->addLayout(MakeFoot());
  // This must come last: Refresh uses the preview from AddThumbnailRow and the notice, button and
  // bar from MakeFoot.
  Run([] {});  // the first refresh, during which the lists report no choice
}

void UploadWindow::AddDescriptionRows() {
  constexpr LangKey kGroup{"Google_Maps", "lang_90242", "group"};
  constexpr LangKey kKeyword{"Google_Maps", "lang_90125", "Keyword"};
  constexpr LangKey kSharing{"Google_Maps", "lang_90143", "Sharing mode"};
  constexpr LangKey kHeadline{"Google_Maps", "lang_90124", "Headline"};

  AddRow("Label14", kGroup, {ServiceListBox("ComboBox2", kGroup, form_.lists.groups)});
  AddRow("Label9", kKeyword, {TextField("Edit9", kKeyword, form_.entries.keyword)});
  AddRow("Label18", kSharing,
         {ModeBox("ComboBox3", kSharing,
                  {LangKey{"Google_Maps", "lang_90144", "public"},
                   LangKey{"Google_Maps", "lang_90145", "community"},
                   LangKey{"Google_Maps", "lang_90146", "private"}},
                  form_.entries.sharing)});
  AddRow("Label11", kHeadline, {TextField("Edit11", kHeadline, form_.entries.headline)});
}

void UploadWindow::AddFilingRows() {
  constexpr LangKey kArea{"Google_Maps", "lang_90243", "area"};
  constexpr LangKey kClass{"Google_Maps", "lang_90139", "class"};
  constexpr LangKey kDisplayMode{"Google_Maps", "lang_90188", "Display mode"};
  FormLists& lists = form_.lists;

  QComboBox* region =
      controls_.List("suiComboBox2", kArea,
                     {language_.FixedText("台灣", "TW"), language_.FixedText("國外", "Overseas")});
  // The position in the box is cast to RegionKind, so the items must stand in the order of its
  // values.
  connect(region, &QComboBox::currentIndexChanged, [this](int index) {
    Run([&] { form_.lists.ChooseRegion(static_cast<RegionKind>(index)); });
  });
  // All four boxes share one row, and Refresh shows the pair that suits the region: cities with
  // scenic spots, or continents with countries.
  domestic_lists_ = {ServiceListBox("suiComboBox1", kArea, lists.cities, &FormLists::ChooseCity),
                     ServiceListBox("suiComboBox7", kArea, lists.scenic_spots)};
  overseas_lists_ = {
      ServiceListBox("suiComboBox6", kArea, lists.continents, &FormLists::ChooseContinent),
      ServiceListBox("suiComboBox3", kArea, lists.countries)};
  AddRow("Label37", kArea,
         {region, domestic_lists_[0], domestic_lists_[1], overseas_lists_[0], overseas_lists_[1]});

  AddRow(
      "Label40", kClass,
      {ServiceListBox("suiComboBox4", kClass, lists.big_categories, &FormLists::ChooseBigCategory),
       ServiceListBox("suiComboBox5", kClass, lists.small_categories)});

  // This return skips whatever follows, so a row for all photo trips belongs above it.
  if (!form_.offers_display_mode()) return;
  AddRow("Label35", kDisplayMode,
         {ModeBox("ComboBox5", kDisplayMode,
                  {LangKey{"Google_Maps", "lang_90189", "Photo with track"},
                   LangKey{"Google_Maps", "lang_90190", "Photo only"}},
                  form_.entries.display_mode)},
         /*necessary=*/false);
}

void UploadWindow::AddStoryRow() {
  constexpr LangKey kStory{"Google_Maps", "lang_90140", "Story"};
  QTextEdit* story = TextBox("Memo1");
  story->setPlainText(ToQString(form_.entries.story));
  story->setMinimumHeight(110);
  // With its size hint ignored, the box takes the height that is left over, but never less than
  // the minimum above.
  story->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  controls_.Describe(story, kStory);
  connect(story, &QTextEdit::textChanged,
          [this, story] { form_.entries.story = story->toPlainText().toStdString(); });
  AddRow("Label22", kStory, {story}, /*necessary=*/false);
  // AddRow has just made the story the last row, so rowCount() - 1 is its index. No other row gets
  // a stretch.
  rows_->setRowStretch(rows_->rowCount() - 1, 1);
}

void UploadWindow::AddThumbnailRow() {
  preview_ = controls_.Label("Image1", {}, "preview");
  preview_->setFixedSize(UploadForm::kPreviewSize.width, UploadForm::kPreviewSize.height);
  preview_->setAlignment(Qt::AlignCenter);
  QPushButton* choose =
      controls_.Button("BitBtn11", LangKey{"Google_Maps", "lang_90127", "Icon"}, "image");
  choose->setAutoDefault(false);
  // Run's refresh shows the chosen picture and sets the state of the upload button anew.
  connect(choose, &QPushButton::clicked, [this] { Run([this] { form_.ChooseThumbnail(); }); });

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  row->addWidget(preview_);
  row->addWidget(choose);
  if (form_.is_photo_trip()) row->addWidget(controls_.Label("Label39", kNecessaryMark, "alert"));
  row->addStretch();
  rows_->addLayout(row, rows_->rowCount(), kFields);
}

QLayout* UploadWindow::MakeFoot() {
  QLabel* note = controls_.Label(
      "Label21",
      language_.FixedText("註解 : ＊標記代表必填",
                          "Note : Fields marked with \"＊\" are necessary to fill in"),
      "note");
  wait_notice_ = controls_.Label(
      "Label33", language_.FixedText("上傳中 ... 請稍候", "Uploading now ... Please wait"),
      "alert");
  upload_ = controls_.Button(form_.is_resuming() ? "BitBtn15" : "BitBtn6", kUpload, "cloud-upload");
  upload_->setAutoDefault(false);  // Enter in a field must not publish the trip
  connect(upload_, &QPushButton::clicked, [this] { Run([this] { Upload(); }); });
  progress_ = ThinProgressBar("ProgressBar2");

  auto* foot = new QGridLayout;
  foot->addWidget(note, 0, 0, 1, 2);
  foot->addWidget(wait_notice_, 1, 0);
  foot->addWidget(upload_, 1, 1, Qt::AlignRight);
  foot->addWidget(progress_, 2, 0, 1, 2);
  return foot;
}

// The fields share one cell, so a row of five boxes and a row of one keep to the same three
// columns.
void UploadWindow::AddRow(const char* name, const Caption& caption,
                          const std::vector<QWidget*>& fields, bool necessary) {
  const int row = rows_->rowCount();
  if (necessary) rows_->addWidget(controls_.Label("", kNecessaryMark, "alert"), row, kMark);
  rows_->addWidget(controls_.Label(name, caption), row, kCaption);
  rows_->addLayout(SideBySide(fields), row, kFields);
}

// The connected function keeps a reference to `text`, which must therefore outlive the field; the
// callers pass members of form_.entries.
QWidget* UploadWindow::TextField(const char* name, const Caption& caption, std::string& text) {
  QLineEdit* field = controls_.Field(name, caption);
  // The text is set before the signal is connected, because upload_ is still null while the rows
  // are being built.
  field->setText(ToQString(text));
  connect(field, &QLineEdit::textChanged, [this, &text](const QString& typed) {
    text = typed.toStdString();
    // Typing does not go through Run, so no refresh follows and the button is updated here.
    upload_->setEnabled(form_.can_upload());
  });
  return field;
}

// With `choose`, a choice goes to that method of form_.lists, such as ChooseCity; without it, the
// index is only selected in `list`. The address of `list` is kept in the connection and in lists_,
// so it must not move while the window exists.
QComboBox* UploadWindow::ServiceListBox(const char* name, const Caption& caption, ChoiceList& list,
                                        void (FormLists::*choose)(int)) {
  QComboBox* box = controls_.List(name, caption, {});
  // The service's names, however long, must not widen the window.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(box, &QComboBox::currentIndexChanged, [this, &list, choose](int index) {
    Run([&] { choose ? (form_.lists.*choose)(index) : list.Select(index); });
  });
  lists_.push_back({box, &list});
  return box;
}

// Positions are cast to Mode and back, so `items` must follow the order of its values from 0. In
// the sharing box, for example, "community" stores the value 1. The index is set before the signal
// is connected, so showing the entry does not write it back.
template <typename Mode>
QComboBox* UploadWindow::ModeBox(const char* name, const Caption& caption,
                                 const std::vector<Caption>& items, Mode& mode) {
  QComboBox* box = controls_.List(name, caption, items);
  box->setCurrentIndex(static_cast<int>(mode));
  connect(box, &QComboBox::currentIndexChanged,
          [&mode](int index) { mode = static_cast<Mode>(index); });
  return box;
}

void UploadWindow::Upload() {
  inputs_->setEnabled(false);
  // The button stands outside inputs_, so it has to be disabled separately.
  upload_->setEnabled(false);
  wait_notice_->show();
  // Run is still busy here, so reject only notes the wish, and the window closes after the
  // refresh.
  if (form_.Upload(*this).close_form) reject();
}

void UploadWindow::Refresh() {
  for (const auto& [box, list] : lists_) {
    // clear, addItem and setCurrentIndex can each emit currentIndexChanged, with -1 after a clear.
    // Run drops these while it is busy, so they never reach the form.
    box->clear();
    for (const std::string& item : list->items) box->addItem(ToQString(item));
    box->setCurrentIndex(list->index);
  }
  const bool domestic = form_.lists.region == RegionKind::kDomestic;
  for (QWidget* box : domestic_lists_) box->setVisible(domestic);
  for (QWidget* box : overseas_lists_) box->setVisible(!domestic);

  const QPixmap picture = QPixmap::fromImage(form_.preview());
  // A null pixmap is set as it is, which empties the label; scaling one would only give a warning.
  preview_->setPixmap(picture.isNull() ? picture
                                       : picture.scaled(preview_->size(), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
  inputs_->setEnabled(true);
  upload_->setEnabled(form_.can_upload());
  HideWaitNotice();
  ShowProgress(0);
}

void UploadWindow::ShowProgress(int percent) {
  // Queued, so that a call from another thread changes the bar on its own thread, and in the order
  // of the calls: if 40 is still waiting when Refresh posts 0, the bar ends at 0.
  QMetaObject::invokeMethod(
      progress_, [this, percent] { progress_->setValue(percent); }, Qt::QueuedConnection);
}

// This touches the widget directly, unlike ShowProgress, so it must be called on the window's
// thread.
void UploadWindow::HideWaitNotice() { wait_notice_->hide(); }

}  // namespace velarion
