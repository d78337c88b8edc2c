#include "app/main_window/comment_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

#include "app/context/window_context.h"
#include "app/dialogs/comment_editor.h"
#include "app/main_window/export_box.h"
#include "app/web/web_view.h"
#include "app/widgets/photo_preview.h"
#include "app/widgets/text_box.h"
#include "exif/pictures.h"
#include "trip/photos/comment_preview.h"
#include "trip/photos/comments.h"
#include "trip/photos/list_editing.h"
#include "trip/photos/manual_combine.h"
#include "trip/photos/photo_files.h"

namespace velarion {
namespace {

constexpr PixelSize kPreviewBox = {1024, 768};

std::string DisplayName(const Photo& photo, size_t row) {
  return photo.photo_name.empty() ? "Photo " + std::to_string(row + 1) : photo.photo_name;
}

// A name and a comment can also be handed to the shown photo and to its track point.
void AddHiddenTextControls(WindowContext& context, QWidget& page, const QTextEdit* comment) {
  Workspace& workspace = context.workspace;
  const PhotoSelection& photos = context.photos;
  QLineEdit* name = Hidden(context.controls.Field("Edit3", {}), page);
  const auto set_texts = [&, name](const QString& description) {
    const std::optional<size_t> row = photos.shown_row();
    if (row)
      SetPhotoTexts(workspace, *row, {name->text().toStdString(), description.toStdString()});
  };
  context.On(name, &QLineEdit::editingFinished, [set_texts] { set_texts({}); });
  context.AddCommand("Button2", [set_texts, comment] { set_texts(comment->toPlainText()); });
  context.refreshed.Add([&, name](const WindowState&) {
    const std::optional<size_t> row = photos.shown_row();
    name->setText(row ? ToQString(DisplayName(workspace.trip.photos[*row], *row)) : "");
  });
}

}  // namespace

CommentPage::CommentPage(WindowContext& context)
    : context_(context),
      preview_(new PhotoPreview),
      comment_preview_(new WebView(context.workspace.launcher)),
      editor_(new CommentEditor(context.workspace.language, context.workspace.prompts,
                                &context.window)) {
  setObjectName("Comment");
  context.web_views.push_back(comment_preview_);
  preview_->setObjectName("Image1");
  context.controls.Bind(LangKey{"Sub_Form", "lang_00101", "Loading Photos"},
                        [this](const QString& text) { preview_->setText(text); });
  context.photos.shown.Add([this] { ShowDetails(); });
  context.refreshed.Add([this](const WindowState&) { FollowShownPhoto(); });

  auto* photo = new QHBoxLayout;
  photo->addWidget(preview_);
  photo->addLayout(PhotoButtons());
  photo->addStretch();
  photo->addWidget(new ExportBox(context), 0, Qt::AlignTop);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->addLayout(photo);
  rows->addLayout(TextRows(), 1);
  AddHiddenTextControls(context, *this, plain_comment_);
  context.AddCommand("cppweb_comment", [this] {
    if (const auto row = context_.photos.shown_row()) ShowCommentPreview(*row);
  });
}

QLayout* CommentPage::PhotoButtons() {
  Controls& controls = context_.controls;
  auto* column = new QVBoxLayout;
  const auto add_turn = [&](const char* name, LangKey text, const char* icon, int quarter_turns) {
    column->addWidget(Wire(
        controls.Button(name, text, icon),
        [this, quarter_turns](size_t row) { Turn(row, quarter_turns); },
        [this](size_t) { return preview_->has_picture(); }));
  };
  add_turn("leftt_rotate", LangKey{"Google_Maps", "lang_90104", "Levorotation"}, "rotate-ccw", 3);
  add_turn("recerse", LangKey{"Google_Maps", "lang_90105", "Reversal"}, "refresh-cw", 2);
  add_turn("right_rotate", LangKey{"Google_Maps", "lang_90106", "Dextrorotation"}, "rotate-cw", 1);
  column->addStretch();

  QPushButton* remove =
      Wire(controls.Button("BitBtn51", LangKey{"Google_Maps", "lang_90097", "Delete"}, "trash"),
           [this](size_t row) { Delete(row); });
  connect(context_.AddAction("BitBtn6", LangKey{"Main_Form", "lang_00009", "Delete one photo"}),
          &QAction::triggered, remove, &QPushButton::click);
  column->addWidget(remove);
  column->addWidget(Wire(
      controls.Button("Button11", LangKey{"Google_Maps", "lang_90102", "Preview"}, "chevron-up"),
      [this](size_t row) {
        if (row > 0) ShowWithPoint(row - 1);
      }));
  column->addWidget(Wire(
      controls.Button("Button12", LangKey{"Google_Maps", "lang_90103", "Next"}, "chevron-down"),
      [this](size_t row) {
        if (row + 1 < context_.workspace.trip.photos.size()) ShowWithPoint(row + 1);
      }));
  return column;
}

QLayout* CommentPage::TextRows() {
  constexpr LangKey kRename{"Google_Maps", "lang_90017", "Rename"};
  constexpr LangKey kComment{"Sub_Form", "lang_00111", "Comment"};
  Controls& controls = context_.controls;

  new_name_ = controls.Field("Renametext", kRename);
  QPushButton* rename = Wire(
      controls.Button("Re_name", LangKey{"Google_Maps", "lang_90018", "Save File"}, "save"),
      [this](size_t row) { Rename(row); }, [this](size_t) { return preview_->has_picture(); });
  plain_comment_ = TextBox("Memo2");
  controls.Describe(plain_comment_, kComment);
  QPushButton* save_comment = Wire(
      controls.Button("Save_comment", LangKey{"Google_Maps", "lang_90006", "Save Comment"}, "save"),
      [this](size_t row) { SaveComment(context_.workspace, row, TypedComment()); });
  html_comment_frame_ = controls.Group("suiGroupBox1");
  comment_preview_->setObjectName("CppWebBrowser5");
  // It shows how the comment looks; what its markup may run is decided where a page is written.
  comment_preview_->engine_view().settings()->setAttribute(QWebEngineSettings::JavascriptEnabled,
                                                           false);
  comment_preview_->engine_view().settings()->setDefaultTextEncoding("utf-8");
  (new QVBoxLayout(html_comment_frame_))->addWidget(comment_preview_);
  QPushButton* edit_comment = Wire(
      controls.Button("HTML_edit", LangKey{"Google_Maps", "lang_90206", "Comment Edit"}, "pencil"),
      [this](size_t row) { EditComment(row); }, [this](size_t) { return preview_->has_picture(); });

  context_.refreshed.Add([this, save_comment, edit_comment](const WindowState& state) {
    plain_comment_->setVisible(!state.professional);
    save_comment->setVisible(!state.professional);
    html_comment_frame_->setVisible(state.professional);
    edit_comment->setVisible(state.professional);
  });

  auto* grid = new QGridLayout;
  grid->addWidget(controls.Label("Label6", kRename, "note"), 0, 0);
  grid->addWidget(new_name_, 1, 0);
  grid->addWidget(rename, 1, 1);
  grid->addWidget(controls.Label("Label4", kComment, "note"), 2, 0);
  grid->addWidget(plain_comment_, 3, 0);
  grid->addWidget(save_comment, 3, 1, Qt::AlignTop);
  grid->addWidget(html_comment_frame_, 3, 0);
  grid->addWidget(edit_comment, 3, 1, Qt::AlignTop);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(2, 1);
  return grid;
}

QPushButton* CommentPage::Wire(QPushButton* button, RowCommand command, RowRule allowed) {
  const PhotoSelection& photos = context_.photos;
  context_.On(button, &QPushButton::clicked, [&photos, command = std::move(command)] {
    if (const auto row = photos.shown_row()) command(*row);
  });
  context_.refreshed.Add([&photos, button, allowed = std::move(allowed)](const WindowState&) {
    const std::optional<size_t> row = photos.shown_row();
    button->setEnabled(row && (!allowed || allowed(*row)));
  });
  return button;
}

// Only with the photo's own picture in view, so that the user knows whose comment this is.
void CommentPage::EditComment(size_t row) {
  if (!preview_->has_picture()) return;
  editor_->Edit(context_.workspace.trip.photos.at(row).description,
                [this, row](const std::string& body) { return SaveEdited(row, body); });
}

bool CommentPage::SaveEdited(size_t row, const std::string& body) {
  Workspace& workspace = context_.workspace;
  if (row >= workspace.trip.photos.size()) return false;
  try {
    SaveEditedComment(workspace, row, body);
  } catch (const Error& error) {
    workspace.prompts.ShowError(error.what());
    return false;
  }
  ShowCommentPreview(row);
  return true;
}

void CommentPage::ShowCommentPreview(size_t row) {
  const std::string& description = context_.workspace.trip.photos.at(row).description;
  plain_comment_->setPlainText(ToQString(description));
  shown_description_ = description;
  if (const auto file = WriteCommentPreview(context_.workspace, row)) {
    comment_preview_->ShowFile(*file);
  }
}

void CommentPage::ShowDetails() {
  Workspace& workspace = context_.workspace;
  const size_t row = context_.photos.shown_row().value();
  const Photo photo = workspace.trip.photos[row];
  new_name_->setText(ToQString(std::filesystem::path(DisplayName(photo, row)).stem().native()));
  plain_comment_->setPlainText(ToQString(photo.description));
  shown_description_ = photo.description;
  if (workspace.options.mode == ChooseMode::kProfessional) ShowCommentPreview(row);
  if (!workspace.options.advance_settings) return;
  preview_->SetPicture(
      workspace.jobs.Run([&](Progress&) { return ReadPreview(photo.file, kPreviewBox); }));
}

// What the user is typing stays, unless the stored comment itself has changed.
void CommentPage::FollowShownPhoto() {
  const std::optional<size_t> row = context_.photos.shown_row();
  new_name_->setEnabled(row.has_value());
  plain_comment_->setEnabled(row.has_value());
  if (!row) {
    preview_->SetPicture({});
    new_name_->clear();
  }
  const std::string description = row ? context_.workspace.trip.photos[*row].description : "";
  if (row && description == shown_description_) return;
  if (description != TypedComment()) plain_comment_->setPlainText(ToQString(description));
  shown_description_ = description;
}

void CommentPage::ShowWithPoint(size_t row) {
  const std::optional<size_t> point_row = context_.workspace.trip.photos[row].point_row;
  if (context_.photos.Show(row) && point_row) context_.photos.point_row = point_row;
}

void CommentPage::Turn(size_t row, int quarter_turns) {
  TurnPhoto(context_.workspace, row, quarter_turns);
  context_.photos.Show(row);
}

void CommentPage::Delete(size_t row) {
  DeletePhoto(context_.workspace, row);
  const size_t left = context_.workspace.trip.photos.size();
  if (left > 0) ShowWithPoint(std::min(row, left - 1));
}

void CommentPage::Rename(size_t row) {
  Workspace& workspace = context_.workspace;
  const std::string stem = new_name_->text().toStdString();
  if (stem.empty() || !RenamePhoto(workspace, row, stem)) return;
  const std::string comment = TypedComment();
  context_.photos.Show(row);
  SaveComment(workspace, row, comment);
}

// The memo does not give back every character as it was given, so an untouched one is not read.
std::string CommentPage::TypedComment() const {
  if (!plain_comment_->document()->isModified()) return shown_description_;
  return plain_comment_->toPlainText().toStdString();
}

// The preview takes half of the page, or what the buttons beside it leave, and on a wide screen no
// more of the height than leaves room for the name and a comment of a few lines below it.
void CommentPage::resizeEvent(QResizeEvent* /*event*/) {
  constexpr int kRoomBelowPreview = 330;
  const int page_width = parentWidget()->width();
  const int page_height = parentWidget()->height();
  const int beside = layout()->itemAt(0)->minimumSize().width() - preview_->minimumWidth();
  const int width = std::max(std::min({(page_width + 45) / 2, page_width - beside,
                                       (page_height - kRoomBelowPreview) * 4 / 3}),
                             200);
  preview_->setFixedSize(width, width * 3 / 4);
  for (QWidget* below :
       std::initializer_list<QWidget*>{new_name_, plain_comment_, html_comment_frame_}) {
    below->setFixedWidth(width);
  }
  html_comment_frame_->setMinimumHeight(std::min(width / 2, 200));
}

}  // namespace velarion
