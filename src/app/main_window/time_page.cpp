#include "app/main_window/time_page.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/main_window/window_context.h"

namespace velarion {
namespace {

struct FieldNames {
  const char* value;
  const char* up;
  const char* down;
  LangKey caption;
};

constexpr std::array<FieldNames, 6> kFields = {{
    {"Year", "suiArrowButton1", "suiArrowButton2", LangKey{"Google_Maps", "lang_90007", "Year"}},
    {"Month", "suiArrowButton3", "suiArrowButton4", LangKey{"Google_Maps", "lang_90008", "Month"}},
    {"Day", "suiArrowButton5", "suiArrowButton6", LangKey{"Google_Maps", "lang_90009", "Day"}},
    {"Hour", "suiArrowButton7", "suiArrowButton8", LangKey{"Google_Maps", "lang_90010", "Hour"}},
    {"Minute", "suiArrowButton9", "suiArrowButton10",
     LangKey{"Google_Maps", "lang_90011", "Minute"}},
    {"Second", "suiArrowButton11", "suiArrowButton12",
     LangKey{"Google_Maps", "lang_90012", "Second"}},
}};

}  // namespace

TimePage::TimePage(WindowContext& context) : context_(context) {
  setObjectName("TimeCorrect");
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->addWidget(ClockGroup());
  rows->addWidget(NoticeGroup());
  rows->addStretch();
}

QWidget* TimePage::ClockGroup() {
  constexpr LangKey kCameraTime{"Google_Maps", "lang_90014", "CameraTime"};
  constexpr int kFieldWidth = 84;
  Controls& controls = context_.controls;
  QGroupBox* group = controls.Group(
      "CorrectTime",
      LangKey{"Google_Maps", "lang_90015", "1. Please enter the time being displayed on your DSC"});
  group->setMinimumHeight(215);
  auto* grid = new QGridLayout(group);

  for (int column = 0; const FieldNames& names : kFields) {
    ClockField& field = fields_[column];
    field.up = controls.IconButton(names.up, Caption(names.caption) + " +1", "chevron-up");
    field.value = controls.Field(names.value, names.caption);
    field.down = controls.IconButton(names.down, Caption(names.caption) + " −1", "chevron-down");
    field.value->setReadOnly(true);
    field.value->setAlignment(Qt::AlignCenter);
    field.value->setStyleSheet("font-size: 22px");

    grid->addWidget(controls.Label("", names.caption, "note"), 0, column, Qt::AlignCenter);
    int row = 1;
    for (QWidget* part : std::initializer_list<QWidget*>{field.up, field.value, field.down}) {
      part->setFixedWidth(kFieldWidth);
      grid->addWidget(part, row++, column);
    }
    ++column;
  }

  camera_time_ = controls.Field("CameraTime", kCameraTime);
  camera_time_->setReadOnly(true);
  grid->setRowMinimumHeight(4, 8);
  grid->addWidget(controls.Label("Label18", kCameraTime, "note"), 5, 0, 1, 3);
  grid->addWidget(camera_time_, 6, 0, 1, 3);
  grid->setColumnStretch(6, 1);
  return group;
}

QWidget* TimePage::NoticeGroup() {
  Controls& controls = context_.controls;
  QGroupBox* group =
      controls.Group("GroupBox10", LangKey{"Google_Maps", "lang_90056", "2. Notice"});
  QLabel* notice = controls.Label(
      "Label20",
      LangKey{"Google_Maps", "lang_90172", "Camera time accepts only 24-Hour time format"});
  notice->setWordWrap(true);
  rematch_ =
      controls.Button("BitBtn25", LangKey{"Google_Maps", "lang_90055", "Re match"}, "refresh-ccw");
  context_.refreshed.Add([this](const WindowState& state) { rematch_->setEnabled(state.online); });

  auto* grid = new QGridLayout(group);
  grid->addWidget(
      controls.Label("Label21", LangKey{"Google_Maps", "lang_90181", "Notice : "}, "alert"), 0, 0);
  grid->addWidget(notice, 0, 1);
  grid->addWidget(rematch_, 1, 0, 1, 2, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  return group;
}

}  // namespace velarion
