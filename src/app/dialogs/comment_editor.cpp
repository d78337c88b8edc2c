/*
 * Edits a comment as HTML in a modal dialog. The boxes and buttons turn the user's choices into
 * calls on one embedded HtmlEditorView, which holds the text. Edit loads the comment, keeps the
 * caller's save function and blocks until the dialog closes. Saving is asynchronous: Save asks the
 * view for its body, and the dialog closes once the caller's function has accepted it. The view's
 * loaded state, saving_ and closing_ tell Save and reject what is allowed meanwhile.
 */
#include "app/dialogs/comment_editor.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <array>
#include <utility>

#include "app/look/icons.h"
#include "app/web/html_editor_view.h"

namespace velarion {
namespace {

// A visible tool button. `name` is its object name, `title` heads the hint and serves as the
// accessible name, and `text` is the hint's explanation.
struct CommandButton {
  const char* name;
  EditCommand command;
  const char* icon;
  const char* title;  // the hint is fixed, in every language
  const char* text;
};

// The buttons appear in this order. The hyperlink must stay last, since AskLinkAddress takes its
// window title from the last entry.
constexpr std::array kCommandButtons = {
    CommandButton{"suiButton1", EditCommand::kBold, "bold", "粗體", "將選取的文字改為粗體。"},
    CommandButton{"suiButton2", EditCommand::kItalic, "italic", "斜體", "將選取的文字改為斜體。"},
    CommandButton{"suiButton3", EditCommand::kUnderline, "underline", "底線",
                  "將選取的文字加入底線。"},
    CommandButton{"suiButton7", EditCommand::kPaste, "clipboard-paste", "貼上",
                  "貼上剪貼簿的內容。"},
    CommandButton{"suiButton8", EditCommand::kCopy, "copy", "複製",
                  "複製選取範圍，並將它放到\n 剪貼簿。"},
    CommandButton{"suiButton9", EditCommand::kCut, "scissors", "剪下",
                  "從文件剪下選取範圍，並將\n 它放到剪貼簿。"},
    CommandButton{"suiButton10", EditCommand::kUndo, "undo-2", "上一步", "返回上一步驟。"},
    CommandButton{"suiButton11", EditCommand::kRedo, "redo-2", "下一步", "返回下一步驟。"},
    CommandButton{"suiButton12", EditCommand::kHorizontalLine, "separator-horizontal", "分隔線",
                  "加入一條分隔線。"},
    CommandButton{"suiButton13", EditCommand::kHyperlink, "link", "超連結",
                  "將選取的文字加入超連結。"},
};

// Commands that no control shows.
struct HiddenCommand {
  const char* name;
  EditCommand command;
};

constexpr std::array kHiddenCommands = {
    HiddenCommand{"suiButton4", EditCommand::kJustifyLeft},
    HiddenCommand{"suiButton5", EditCommand::kJustifyCenter},
    HiddenCommand{"suiButton6", EditCommand::kJustifyRight},
    HiddenCommand{"tb_Bold", EditCommand::kBold},
    HiddenCommand{"tb_Italic", EditCommand::kItalic},
    HiddenCommand{"tb_UnderLine", EditCommand::kUnderline},
    HiddenCommand{"tb_JRight", EditCommand::kJustifyLeft},
    HiddenCommand{"tb_JCenter", EditCommand::kJustifyCenter},
    HiddenCommand{"tb_JLeft", EditCommand::kJustifyRight},
    HiddenCommand{"ac_Cut", EditCommand::kCut},
    HiddenCommand{"ac_Copy", EditCommand::kCopy},
    HiddenCommand{"ac_Undo", EditCommand::kUndo},
    HiddenCommand{"ac_Redo", EditCommand::kRedo},
    HiddenCommand{"ac_Paste", EditCommand::kPaste},
    HiddenCommand{"ac_HLine", EditCommand::kHorizontalLine},
};

struct NamedColor {
  const char* name;
  QColor color;
};

// The sixteen standard colours and four more; the system's own follow.
constexpr std::array kColors = {
    NamedColor{"Black", QColor(0x00, 0x00, 0x00)},
    NamedColor{"Maroon", QColor(0x80, 0x00, 0x00)},
    NamedColor{"Green", QColor(0x00, 0x80, 0x00)},
    NamedColor{"Olive", QColor(0x80, 0x80, 0x00)},
    NamedColor{"Navy", QColor(0x00, 0x00, 0x80)},
    NamedColor{"Purple", QColor(0x80, 0x00, 0x80)},
    NamedColor{"Teal", QColor(0x00, 0x80, 0x80)},
    NamedColor{"Gray", QColor(0x80, 0x80, 0x80)},
    NamedColor{"Silver", QColor(0xC0, 0xC0, 0xC0)},
    NamedColor{"Red", QColor(0xFF, 0x00, 0x00)},
    NamedColor{"Lime", QColor(0x00, 0xFF, 0x00)},
    NamedColor{"Yellow", QColor(0xFF, 0xFF, 0x00)},
    NamedColor{"Blue", QColor(0x00, 0x00, 0xFF)},
    NamedColor{"Fuchsia", QColor(0xFF, 0x00, 0xFF)},
    NamedColor{"Aqua", QColor(0x00, 0xFF, 0xFF)},
    NamedColor{"White", QColor(0xFF, 0xFF, 0xFF)},
    NamedColor{"Money Green", QColor(0xC0, 0xDC, 0xC0)},
    NamedColor{"Sky Blue", QColor(0xA6, 0xCA, 0xF0)},
    NamedColor{"Cream", QColor(0xFF, 0xFB, 0xF0)},
    NamedColor{"Medium Gray", QColor(0xA0, 0xA0, 0xA4)},
};
// An index into kColors, and into the colour boxes, which list that table first: the standard
// colours take 0 to 15, so the next is 16. Edit selects it at the start, so an entry added before
// it would shift the choice.
constexpr int kMoneyGreen = 16;

struct SystemColor {
  const char* name;
  QPalette::ColorRole role;
};

constexpr std::array kSystemColors = {
    SystemColor{"Window", QPalette::Window},
    SystemColor{"Window Text", QPalette::WindowText},
    SystemColor{"Base", QPalette::Base},
    SystemColor{"Text", QPalette::Text},
    SystemColor{"Button", QPalette::Button},
    SystemColor{"Button Text", QPalette::ButtonText},
    SystemColor{"Highlight", QPalette::Highlight},
    SystemColor{"Highlighted Text", QPalette::HighlightedText},
    SystemColor{"Tool Tip", QPalette::ToolTipBase},
    SystemColor{"Tool Tip Text", QPalette::ToolTipText},
    SystemColor{"Light", QPalette::Light},
    SystemColor{"Mid", QPalette::Mid},
    SystemColor{"Dark", QPalette::Dark},
    SystemColor{"Shadow", QPalette::Shadow},
    SystemColor{"Link", QPalette::Link},
};

QIcon Swatch(const QColor& color) {
  QPixmap swatch(16, 16);
  swatch.fill(color);
  return QIcon(swatch);
}

// Each entry carries its colour as item data, which is what FormatRow reads back; the name is for
// display. kColors must come first, for kMoneyGreen to hold.
QComboBox* ColorBox(const char* name, const QPalette& palette) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  for (const NamedColor& named : kColors)
    box->addItem(Swatch(named.color), named.name, named.color);
  for (const SystemColor& system : kSystemColors) {
    // Looked up once, when the box is built, so a later change of the desktop's palette does not
    // reach the entries.
    const QColor color = palette.color(QPalette::Active, system.role);
    box->addItem(Swatch(color), system.name, color);
  }
  return box;
}

// A caption over its box, which is also what a screen reader calls the box.
QLayout* Labelled(Controls& controls, const char* label_name, const LangKey& caption,
                  QWidget* box) {
  controls.Describe(box, caption);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(controls.Label(label_name, caption));
  column->addWidget(box);
  return column;
}

// Serves as both the question and the caption in reject.
constexpr LangKey kSaveFile{"Google_Maps", "lang_90211", "Save File?"};

}  // namespace

// The child widgets start without a parent; the dialog takes ownership when their rows join its
// layout. The window flags are spelled out, and leave out a maximize button.
CommentEditor::CommentEditor(const Language& language, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      language_(language),
      prompts_(prompts),
      controls_(language),
      editor_(new HtmlEditorView),
      font_(new QComboBox),
      font_size_(new QComboBox),
      color_(ColorBox("cb_color", palette())),
      back_color_(ColorBox("cb_BkColor", palette())) {
  setObjectName("Form3");
  setModal(true);
  editor_->setObjectName("CppWebBrowser1");
  editor_->setMinimumSize(600, 449);
  // The view calls this when it needs an address for a link.
  editor_->ask_address = [this] { return AskLinkAddress(); };
  // save_button_ does not exist yet; FormatRow creates it below, before Edit can load anything.
  editor_->on_loaded = [this] { save_button_->setEnabled(true); };
  controls_.Bind(LangKey{"Google_Maps", "lang_90206", "Comment Edit"},
                 [this](const QString& title) { setWindowTitle(title); });
  // The desktop's task list names the window by this, in every language.
  setWindowIconText(QStringLiteral("Html 編輯器"));

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(8, 8, 8, 8);
  rows->addLayout(FormatRow());
  rows->addLayout(CommandRow());
  rows->addWidget(editor_, 1);
  AddHiddenCommands();
  resize(617, 590);
}

QLayout* CommentEditor::FormatRow() {
  font_->setObjectName("cb_Font");
  font_->addItems(QFontDatabase::families());
  font_->setMinimumWidth(97);
  font_size_->setObjectName("cb_FontSize");
  // The scale of HTML font sizes, not points.
  for (int size = 1; size <= 7; ++size) font_size_->addItem(QString::number(size));
  font_size_->setMinimumWidth(73);
  for (QComboBox* box : {color_, back_color_}) {
    // By their contents the boxes would grow to fit "Highlighted Text", with its 16 characters.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(11);  // "Money Green"
  }
  save_button_ = controls_.Button("BitBtn3", LangKey{"Google_Maps", "lang_90191", "Save"}, "save");
  save_button_->setMinimumSize(113, 49);

  // `activated` reports the user's choices alone, so the indices that Edit sets send nothing to
  // the view. It also fires when the current entry is chosen again, which lets the user apply the
  // same font to another selection.
  connect(font_, &QComboBox::activated, this,
          [this] { editor_->SetFontName(font_->currentText().toStdString()); });
  connect(font_size_, &QComboBox::activated, this,
          [this] { editor_->SetFontSize(font_size_->currentText().toInt()); });
  connect(color_, &QComboBox::activated, this,
          [this] { editor_->SetFontColor(color_->currentData().value<QColor>()); });
  connect(back_color_, &QComboBox::activated, this,
          [this] { editor_->SetBackColor(back_color_->currentData().value<QColor>()); });
  connect(save_button_, &QPushButton::clicked, this, &CommentEditor::Save);

  auto* row = new QHBoxLayout;
  row->addLayout(Labelled(controls_, "Label2", {"Google_Maps", "lang_90207", "Font"}, font_));
  row->addLayout(
      Labelled(controls_, "Label1", {"Google_Maps", "lang_90208", "Font size"}, font_size_));
  row->addLayout(
      Labelled(controls_, "Label3", {"Google_Maps", "lang_90209", "Font color"}, color_));
  row->addLayout(Labelled(controls_, "Label4",
                          {"Google_Maps", "lang_90210", "Font background color"}, back_color_));
  row->addStretch(1);
  row->addWidget(save_button_, 0, Qt::AlignBottom);
  return row;
}

QLayout* CommentEditor::CommandRow() {
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  for (const CommandButton& button : kCommandButtons) {
    auto* tool = new QToolButton;
    tool->setObjectName(button.name);
    tool->setIcon(Icon(button.icon));
    tool->setIconSize({18, 18});
    tool->setFixedSize(30, 30);
    tool->setToolTip(QString("%1\n\n  %2").arg(button.title, button.text));
    tool->setAccessibleName(button.title);
    const EditCommand command = button.command;
    const bool takes_focus = command == EditCommand::kBold || command == EditCommand::kItalic;
    connect(tool, &QToolButton::clicked, this, [this, command, takes_focus] {
      editor_->Post(command);
      // After bold or italic the keyboard goes back to the text, so that typing can go on; the
      // other commands leave the focus where it is.
      if (takes_focus) editor_->setFocus();
    });
    row->addWidget(tool);
  }
  row->addStretch(1);
  return row;
}

// The actions belong to the dialog and carry object names by which they can be found. Triggering
// one posts its command as a button would, but leaves the focus alone.
void CommentEditor::AddHiddenCommands() {
  for (const HiddenCommand& hidden : kHiddenCommands) {
    auto* action = new QAction(this);
    action->setObjectName(hidden.name);
    connect(action, &QAction::triggered, this,
            [this, command = hidden.command] { editor_->Post(command); });
  }
}

std::optional<std::string> CommentEditor::AskLinkAddress() {
  QInputDialog dialog(this);
  dialog.setObjectName("HyperlinkDialog");
  dialog.setWindowTitle(QString::fromUtf8(kCommandButtons.back().title));
  dialog.setLabelText("URL:");
  dialog.setTextValue("http://");
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().trimmed().toStdString();
}

// `save` gets the edited body and returns whether it was stored; on false the editor stays open.
// The dialog may be used again, so each run first resets what the last one left behind.
void CommentEditor::Edit(const std::string& comment, SaveBody save) {
  save_ = std::move(save);
  saving_ = false;
  closing_ = false;
  // Must come before Load, whose on_loaded turns the button on again.
  save_button_->setEnabled(false);
  controls_.Retranslate();
  // The list starts at 1, so index 2 is size 3, the usual size of HTML text. This and the next
  // lines set what the boxes show, not the format of the text.
  font_size_->setCurrentIndex(2);
  font_->setCurrentIndex(font_->count() > 1 ? 1 : 0);
  color_->setCurrentIndex(kMoneyGreen);
  back_color_->setCurrentIndex(0);
  editor_->Load(comment);
  if (const QScreen* screen = this->screen()) {
    // Puts the middle of the dialog on the middle of the free screen area. With 1920 by 1040 free
    // from the origin and a dialog of 617 by 590, (959, 519) less (308, 294) gives a top left
    // corner of (651, 225).
    move(screen->availableGeometry().center() - rect().center());
  }
  editor_->setFocus();
  // Blocks, but its event loop goes on delivering the loading and capturing of the view.
  exec();
  // Lets go of the caller's function, and of whatever it refers to; a capture that arrives later
  // finds none and stores nothing.
  save_ = nullptr;
}

// Capturing takes a moment; the editor closes once what it holds is stored.
void CommentEditor::Save() {
  // A second request during a capture is dropped, and so is one before the page is up, when there
  // is no text to take.
  if (saving_ || !editor_->loaded()) return;
  saving_ = true;
  save_button_->setEnabled(false);
  editor_->Capture([this](const std::optional<std::string>& body) {
    saving_ = false;
    // Three ways to fail: no body was captured, Edit has already returned, or the caller did not
    // store it. The order matters, as the body may be read only if there is one. The dialog stays
    // open with its text, ready for another try.
    if (!body || !save_ || !save_(*body)) {
      save_button_->setEnabled(editor_->loaded());
      return;
    }
    // Should closing lead back into reject, this lets it pass without asking.
    closing_ = true;
    QDialog::reject();
  });
}

// Escape and the window's close button arrive here. While a capture is under way they are ignored,
// as its outcome decides whether the dialog closes.
void CommentEditor::reject() {
  if (saving_) return;
  // Nothing to ask about: the text is stored already, was never loaded, or has no function to take
  // it.
  if (closing_ || !editor_->loaded() || !save_) return QDialog::reject();
  const std::string question = language_.LangText(kSaveFile);
  // Asked whether or not the text was changed. Yes merely starts the save and leaves the dialog
  // open until that succeeds; No closes it and drops the edits.
  if (prompts_.AskYesNo(question, question)) return Save();
  QDialog::reject();
}

}  // namespace velarion
