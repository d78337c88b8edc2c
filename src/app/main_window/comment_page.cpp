#include "app/main_window/comment_page.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/main_window/export_box.h"
#include "app/main_window/window_context.h"

namespace velarion {

CommentPage::CommentPage(WindowContext& context)
    : context_(context),
      preview_(context.controls.Label("Image1", LangKey{"Sub_Form", "lang_00101", "Loading Photos"},
                                      "preview")) {
  setObjectName("Comment");
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setMargin(8);

  auto* photo = new QHBoxLayout;
  photo->addWidget(preview_);
  photo->addLayout(PhotoButtons());
  photo->addStretch();
  photo->addWidget(new ExportBox(context), 0, Qt::AlignTop);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->addLayout(photo);
  rows->addLayout(TextRows(), 1);
}

QLayout* CommentPage::PhotoButtons() {
  Controls& controls = context_.controls;
  turn_left_ = controls.Button("leftt_rotate", LangKey{"Google_Maps", "lang_90104", "Levorotation"},
                               "rotate-ccw");
  turn_over_ =
      controls.Button("recerse", LangKey{"Google_Maps", "lang_90105", "Reversal"}, "refresh-cw");
  turn_right_ = controls.Button(
      "right_rotate", LangKey{"Google_Maps", "lang_90106", "Dextrorotation"}, "rotate-cw");
  delete_ = controls.Button("BitBtn51", LangKey{"Google_Maps", "lang_90097", "Delete"}, "trash");
  previous_ =
      controls.Button("Button11", LangKey{"Google_Maps", "lang_90102", "Preview"}, "chevron-up");
  next_ = controls.Button("Button12", LangKey{"Google_Maps", "lang_90103", "Next"}, "chevron-down");

  auto* column = new QVBoxLayout;
  for (QPushButton* button : {turn_left_, turn_over_, turn_right_}) column->addWidget(button);
  column->addStretch();
  for (QPushButton* button : {delete_, previous_, next_}) column->addWidget(button);
  return column;
}

QLayout* CommentPage::TextRows() {
  constexpr LangKey kRename{"Google_Maps", "lang_90017", "Rename"};
  constexpr LangKey kComment{"Sub_Form", "lang_00111", "Comment"};
  Controls& controls = context_.controls;

  new_name_ = controls.Field("Renametext", kRename);
  rename_ = controls.Button("Re_name", LangKey{"Google_Maps", "lang_90018", "Save File"}, "save");
  plain_comment_ = new QPlainTextEdit;
  plain_comment_->setObjectName("Memo2");
  plain_comment_->setTabChangesFocus(true);
  controls.Describe(plain_comment_, kComment);
  save_comment_ =
      controls.Button("Save_comment", LangKey{"Google_Maps", "lang_90006", "Save Comment"}, "save");
  html_comment_frame_ = controls.Group("suiGroupBox1");
  edit_comment_ =
      controls.Button("HTML_edit", LangKey{"Google_Maps", "lang_90206", "Comment Edit"}, "pencil");

  context_.refreshed.Add([this](const WindowState& state) {
    plain_comment_->setVisible(!state.professional);
    save_comment_->setVisible(!state.professional);
    html_comment_frame_->setVisible(state.professional);
    edit_comment_->setVisible(state.professional);
  });

  auto* grid = new QGridLayout;
  grid->addWidget(controls.Label("Label6", kRename, "note"), 0, 0);
  grid->addWidget(new_name_, 1, 0);
  grid->addWidget(rename_, 1, 1);
  grid->addWidget(controls.Label("Label4", kComment, "note"), 2, 0);
  grid->addWidget(plain_comment_, 3, 0);
  grid->addWidget(save_comment_, 3, 1, Qt::AlignTop);
  grid->addWidget(html_comment_frame_, 3, 0);
  grid->addWidget(edit_comment_, 3, 1, Qt::AlignTop);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(2, 1);
  return grid;
}

// The preview takes half of the page, or what the buttons beside it leave.
void CommentPage::resizeEvent(QResizeEvent* /*event*/) {
  const int page_width = parentWidget()->width();
  const int beside = layout()->itemAt(0)->minimumSize().width() - preview_->minimumWidth();
  const int width = std::max(std::min((page_width + 45) / 2, page_width - beside), 200);
  preview_->setFixedSize(width, width * 3 / 4);
  for (QWidget* below :
       std::initializer_list<QWidget*>{new_name_, plain_comment_, html_comment_frame_}) {
    below->setFixedWidth(width);
  }
}

}  // namespace velarion
