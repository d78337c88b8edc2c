/*
 * Lets the user pick, size and link two personal logos, each on a tab of its own. A tab edits its
 * logo in the workspace directly, while its LogoSlot handles choosing, resizing and clearing the
 * picture and supplies the scaled image for the preview. Both sizes travel as text from the lists
 * to the slot. After each change to the slot, ShowLogo has to run for the preview to follow.
 */
#include "app/main_window/logo_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/context/window_context.h"
#include "trip/map/logo_slot.h"

namespace velarion {
namespace {

constexpr int kLargestListedSide = 200;
constexpr const char* kDefaultSide = "100";
constexpr LangKey kWidth{"Google_Maps", "lang_90071", "Width"};
constexpr LangKey kHeight{"Google_Maps", "lang_90072", "Height"};

struct LogoTabDesign {
  LangKey title;
  LangKey path_label;
  LangKey link_label;
  const char *tab, *preview, *width, *height, *path, *link, *choose, *clear;  // object names
};

// The index here also picks the personal logo in the workspace and the slot, so the order of the
// entries must match theirs.
constexpr std::array<LogoTabDesign, 2> kTabs = {{
    {{"Google_Maps", "lang_90070", "Logo1"},
     {"Google_Maps", "lang_90073", "Logo1 path"},
     {"Google_Maps", "lang_90074", "Logo1 url"},
     "Log1",
     "Image3",
     "log1_width",
     "log1_height",
     "logo1path",
     "logo1url",
     "change_logo",
     "Button5"},
    {{"Google_Maps", "lang_90077", "Logo2"},
     {"Google_Maps", "lang_90078", "Logo2 path"},
     {"Google_Maps", "lang_90079", "Logo2 url"},
     "Log2",
     "Image2",
     "log2_width",
     "log2_height",
     "logo2path",
     "logo2url",
     "change_logo2",
     "Button6"},
}};

// Holds references into the workspace, which must therefore outlive the tab. The initializers of
// the slot and the preview use the context and the design, so those two members have to stay
// declared first.
class LogoTab final : public QWidget {
 public:
  LogoTab(WindowContext& context, size_t index)
      : context_(context),
        design_(kTabs[index]),
        slot_(context.workspace, index),
        logo_(context.workspace.personal_logos[index]),
        preview_(context.controls.Label(design_.preview, {}, "preview")),
        form_(new QFormLayout(this)) {
    setObjectName(design_.tab);
    preview_->setFixedSize(161, 65);
    preview_->setAlignment(Qt::AlignCenter);
    form_->addRow(preview_);
    width_ = AddSideList(design_.width, kWidth);
    height_ = AddSideList(design_.height, kHeight);
    path_ = AddField(design_.path, design_.path_label);
    QLineEdit* link = AddField(design_.link, design_.link_label);
    AddButtons();

    // Copies the field's first text by hand, because the signal is connected only afterwards and
    // would not report it.
    logo_.link = link->text().toStdString();
    connect(link, &QLineEdit::textChanged,
            [this](const QString& text) { logo_.link = text.toStdString(); });
    // This signal comes from typing alone. The path that the buttons put into the field is
    // therefore not written back to the logo.
    connect(path_, &QLineEdit::textEdited,
            [this](const QString& text) { logo_.picture = ToPath(text); });
  }

 private:
  QComboBox* AddSideList(const char* name, const Caption& label) {
    QComboBox* list = context_.controls.List(name, label, {});
    list->setEditable(true);
    // A typed size is used but does not become a list entry.
    list->setInsertPolicy(QComboBox::NoInsert);
    // The default completer would fill in the first match while the user types: 15 would turn into
    // 159.
    list->setCompleter(nullptr);
    for (int side = kLargestListedSide; side > 0; --side) list->addItem(QString::number(side));
    // The list runs down from 200, so 100 is found at index 100. This happens before the signals
    // are connected, so no resize runs while the other list may not exist yet.
    list->setCurrentIndex(list->findText(kDefaultSide));
    form_->addRow(context_.controls.Label("", label), list);

    // A typed size counts when it is complete: half of it may well be no number.
    const auto resize = [this, edit = list->lineEdit()] {
      // Enter and the later loss of focus both finish an edit. Clearing the flag keeps the second
      // from resizing again.
      edit->setModified(false);
      slot_.Resize(SizeTexts());
      ShowLogo();
    };
    context_.On(list, &QComboBox::activated, resize);
    context_.On(list->lineEdit(), &QLineEdit::editingFinished, [list, resize] {
      // Leaving the field without typing does not count as a new size.
      if (list->lineEdit()->isModified()) resize();
    });
    return list;
  }

  QLineEdit* AddField(const char* name, const Caption& label) {
    QLineEdit* field = context_.controls.Field(name, label);
    field->setText(name);  // until a logo is chosen, each field holds its own name
    form_->addRow(context_.controls.Label("", label), field);
    return field;
  }

  void AddButtons() {
    QPushButton* choose = context_.controls.Button(
        design_.choose, LangKey{"Google_Maps", "lang_90075", "Add your personal logo "},
        "image-plus");
    QPushButton* clear = context_.controls.Button(
        design_.clear, LangKey{"Google_Maps", "lang_90080", "Clear "}, "eraser");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addWidget(clear);
    buttons->addStretch();
    form_->addRow(buttons);

    context_.On(choose, &QPushButton::clicked, [this] {
      // If nothing was chosen, the path and the preview stay as they are.
      if (!slot_.Choose(SizeTexts())) return;
      path_->setText(ToQString(logo_.picture.native()));
      ShowLogo();
    });
    context_.On(clear, &QPushButton::clicked, [this] {
      slot_.Clear();
      path_->clear();
      // Setting the text from code emits no activation and leaves the field unmodified, so this
      // does not start a resize. The link is not touched.
      for (QComboBox* list : {width_, height_}) list->setEditText(kDefaultSide);
      ShowLogo();
    });
  }

  LogoSizeTexts SizeTexts() const {
    return {width_->currentText().toStdString(), height_->currentText().toStdString()};
  }

  void ShowLogo() { preview_->setPixmap(QPixmap::fromImage(slot_.scaled())); }

  WindowContext& context_;
  const LogoTabDesign& design_;
  LogoSlot slot_;
  PersonalLogo& logo_;
  QLabel* preview_;
  QFormLayout* form_;
  QComboBox* width_;
  QComboBox* height_;
  QLineEdit* path_;
};

}  // namespace

LogoPage::LogoPage(WindowContext& context) {
  setObjectName("Logo_API");
  for (size_t index = 0; index < kTabs.size(); ++index) {
    // The tab starts without a title; the binding sets it by the tab's index, so the tabs must
    // keep their places.
    const int tab = addTab(new LogoTab(context, index), {});
    context.controls.Bind(kTabs[index].title,
                          [this, tab](const QString& text) { setTabText(tab, text); });
  }
}

}  // namespace velarion
