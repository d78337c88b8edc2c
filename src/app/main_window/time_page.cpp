/*
 * Shows the camera's clock as six stepped fields and one formatted line, and measures the
 * difference to the web's time on a thread of its own. The arrows change only the offset in the
 * workspace; ShowClock reads the resulting clock back and writes it into the fields. It is run by
 * the timer, by a refresh and when the page is shown. The worker thread never touches the
 * workspace's difference itself but hands its result to the page's thread.
 */
#include "app/main_window/time_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/context/window_context.h"
#include "trip/photos/camera_clock.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/web_time.h"

namespace velarion {
namespace {

// One column of the clock: the object names of its value and its two arrows, and the caption that
// they share.
struct FieldNames {
  const char* value;
  const char* up;
  const char* down;
  LangKey caption;
};

// In the order of kOffsetFields.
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
  // ClockGroup has to come before the handlers below, as it creates the fields that ShowClock
  // writes to.
  rows->addWidget(ClockGroup());
  rows->addWidget(NoticeGroup());
  rows->addStretch();

  // Two ticks a second keep the display at most about half a second behind a change of the
  // seconds. The timer is only set up here; showEvent starts it.
  ticks_.setInterval(std::chrono::milliseconds(500));
  connect(&ticks_, &QTimer::timeout, this, [this] { ShowClock(); });
  context.refreshed.Add([this](const WindowState&) { ShowClock(); });

  QAction* fetch_web_time = context.AddCommand("GpsTime", [this] { StartWebTime(); });
  // Only the photo layout asks; the others go by the computer's zone.
  context.started.Add([&workspace = context.workspace, fetch_web_time] {
    if (workspace.online && workspace.edition.layout_mode == LayoutMode::kPhotos) {
      fetch_web_time->trigger();
    }
  });
  // This only asks the thread to stop. The wait for its end comes when web_time_ is destroyed, and
  // asking early shortens it. With no thread started, the request does nothing.
  context.closing.Add([this] { web_time_.request_stop(); });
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

  // The column is also the index into kFields, fields_ and kOffsetFields, so the three must keep
  // one order. Column 3, for example, is the hour, and its upper arrow steps kOffsetFields[3] by
  // 1.
  for (int column = 0; const FieldNames& names : kFields) {
    QToolButton* up = controls.IconButton(names.up, Caption(names.caption) + " +1", "chevron-up");
    QLineEdit* value = fields_[column] = controls.Field(names.value, names.caption);
    QToolButton* down =
        controls.IconButton(names.down, Caption(names.caption) + " −1", "chevron-down");
    value->setReadOnly(true);
    value->setAlignment(Qt::AlignCenter);
    value->setStyleSheet("font-size: 22px");
    for (const auto& [arrow, step] : {std::pair(up, 1), std::pair(down, -1)}) {
      // Column and step are copied, since both are gone when the arrow is clicked.
      context_.On(arrow, &QToolButton::clicked, [this, column, step = step] {
        StepTimeOffset(context_.workspace, kOffsetFields[column], step);
      });
    }

    grid->addWidget(controls.Label("", names.caption, "note"), 0, column, Qt::AlignCenter);
    // Row 0 holds the caption, so the arrow up, the value and the arrow down land in rows 1, 2 and
    // 3. Row 4 is the gap above the camera time.
    int row = 1;
    for (QWidget* part : std::initializer_list<QWidget*>{up, value, down}) {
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
  // The fields fill columns 0 to 5; the empty column 6 takes the spare width and keeps them
  // together at one side.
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
  QPushButton* rematch =
      controls.Button("BitBtn25", LangKey{"Google_Maps", "lang_90055", "Re match"}, "refresh-ccw");
  context_.On(rematch, &QPushButton::clicked, [this] { Rematch(context_.workspace); });
  context_.refreshed.Add(
      [rematch](const WindowState& state) { rematch->setEnabled(state.online); });

  auto* grid = new QGridLayout(group);
  grid->addWidget(
      controls.Label("Label21", LangKey{"Google_Maps", "lang_90181", "Notice : "}, "alert"), 0, 0);
  grid->addWidget(notice, 0, 1);
  grid->addWidget(rematch, 1, 0, 1, 2, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  return group;
}

void TimePage::ShowClock() {
  const DateTime clock = CameraClock(context_.workspace);
  const auto [year, month, day, hour, minute, second] = ToCivil(clock);
  // The values run from the year to the second, as fields_ does; a different order would put them
  // under the wrong captions.
  for (size_t i = 0; const int value : {year, month, day, hour, minute, second}) {
    fields_[i++]->setText(QString::number(value));
  }
  camera_time_->setText(ToQString(context_.workspace.formats.DateAndTime(clock)));
}

void TimePage::StartWebTime() {
  // The new thread starts first; the assignment then asks a thread already held to stop and waits
  // for it. A second command therefore blocks here until the earlier measurement has ended.
  web_time_ = std::jthread([this, &workspace = context_.workspace](const std::stop_token& stop) {
    const auto difference =
        MeasureWebTime(workspace.service, workspace.clock, stop, context_.waits.web_time);
    if (!difference) return;
    // The call is queued to the thread of the page, and Qt drops it if the page has been destroyed
    // by then. The difference is captured by value because the worker's own copy ends with the
    // worker.
    QMetaObject::invokeMethod(this, [this, &workspace, difference] {
      context_.RunWhenIdle(
          [&workspace, difference] { workspace.web_time_difference = difference; });
    });
  });
}

void TimePage::showEvent(QShowEvent* /*event*/) {
  ShowClock();
  ticks_.start();
}

void TimePage::hideEvent(QHideEvent* /*event*/) { ticks_.stop(); }

}  // namespace velarion
