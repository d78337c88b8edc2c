/*
 * Shows a floating box with a scrolled list of numbered icons and hands the number of the
 * confirmed one to a callback. The constructor builds only the frame and the two buttons; Open
 * fills in the icons as long as there are none. One number ties everything together: it is the
 * file's place in the list, the grid row, the button's id in the group and the argument of the
 * callback.
 */
#include "app/main_window/icon_chooser.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "app/context/window_context.h"

namespace velarion {
namespace {

constexpr int kIconLeft = 20;
constexpr int kIconSide = 48;
constexpr int kRowHeight = 60;
constexpr int kFrameWidth = 3;  // the red line, and a gap that sets it off from the picture
constexpr QSize kScrollBoxSize(210, 5 * kRowHeight);

// Scrolls by a set distance in place of the base class's own step: a usual wheel notch of 120
// moves the list by 20 pixels. The scroll bar itself keeps the value within its range.
class ScrollBox final : public QScrollArea {
  void wheelEvent(QWheelEvent* event) override {
    verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y() / 6);
  }
};

}  // namespace

IconChooser::IconChooser(WindowContext& context, const IconChooserDesign& design,
                         std::function<void(int number)> choose)
    : QGroupBox(&context.window),
      context_(context),
      set_(design.set),
      icon_prefix_(design.icon_prefix),
      scroll_box_(new ScrollBox),
      icons_(new QButtonGroup(this)) {
  setObjectName(design.group_name);
  context.controls.Bind(design.title, [this](const QString& text) { setTitle(text); });
  hide();

  scroll_box_->setObjectName(design.scroll_box_name);
  scroll_box_->setMinimumSize(kScrollBoxSize);
  scroll_box_->setWidgetResizable(true);
  scroll_box_->setBackgroundRole(QPalette::Base);
  context.controls.Describe(scroll_box_, design.title);
  QPushButton* confirm = context.controls.Button(design.confirm_name, design.confirm, "check");
  QPushButton* cancel = context.controls.Button(design.cancel_name, design.cancel, "x");

  auto* grid = new QGridLayout(this);
  // No outer layout holds the box, so its own layout sets its size from the contents.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->addWidget(scroll_box_, 0, 0, 1, 2);
  grid->addWidget(confirm, 1, 0);
  grid->addWidget(cancel, 1, 1);

  // Cancelling only hides the box. An icon clicked before that stays checked and is the one a
  // later confirmation reports.
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  context.On(confirm, &QPushButton::clicked, [this, choose = std::move(choose)] {
    hide();
    // Without a checked icon the id would be -1, so the callback is not called.
    if (icons_->checkedButton()) choose(icons_->checkedId());
  });
}

void IconChooser::Open(QPoint place) {
  if (icons_->buttons().empty()) BuildIcons();
  move(place);
  show();
  raise();
  scroll_box_->setFocus();
}

void IconChooser::Mark(int number) {
  // The group is empty until the first Open, so a mark set before that is lost.
  if (QAbstractButton* icon = icons_->button(number)) icon->setChecked(true);
}

void IconChooser::BuildIcons() {
  auto* sheet = new QWidget;
  auto* grid = new QGridLayout(sheet);
  grid->setContentsMargins(kIconLeft - kFrameWidth, 0, 0, 0);
  // A button is 48 + 2 * 3 = 54 pixels high, so a gap of 6 makes each row 60.
  grid->setVerticalSpacing(kRowHeight - kIconSide - 2 * kFrameWidth);
  grid->setColumnStretch(1, 1);
  grid->setAlignment(Qt::AlignTop);

  int number = 0;
  for (const std::filesystem::path& file : ListIconFiles(context_.workspace.folders, set_)) {
    // The number is copied because the caption can be evaluated after the loop has moved on.
    const Caption name(
        [set = set_, number](const Language& language) { return IconName(language, set, number); });
    grid->addWidget(NewIcon(number, file, name), number, 0);
    grid->addWidget(context_.controls.Label("", name), number, 1);
    ++number;
  }
  // The scroll area takes ownership of the sheet, and with it the buttons and labels.
  scroll_box_->setWidget(sheet);
}

// A file that is no picture gives a blank icon, so that the others keep their numbers.
QWidget* IconChooser::NewIcon(int number, const std::filesystem::path& file, const Caption& name) {
  QToolButton* icon = context_.controls.IconButton("", name, {});
  icon->setObjectName(icon_prefix_ + QString::number(number));
  icon->setProperty("role", "icon");
  icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
  QPixmap picture(ToQString(file.native()));
  if (picture.isNull()) {
    picture = QPixmap(kIconSide, kIconSide);
    picture.fill(Qt::transparent);
  }
  icon->setIcon(picture);
  icon->setIconSize({kIconSide, kIconSide});
  icon->setFixedSize(kIconSide + 2 * kFrameWidth, kIconSide + 2 * kFrameWidth);
  icon->setCursor(Qt::PointingHandCursor);
  icon->setCheckable(true);
  // The group is exclusive by default, so checking one icon unchecks the one before.
  icons_->addButton(icon, number);
  return icon;
}

}  // namespace velarion
