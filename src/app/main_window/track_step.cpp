#include "app/main_window/track_step.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "app/main_window/step_button.h"
#include "app/main_window/window_context.h"

namespace velarion {

TrackStep::TrackStep(WindowContext& context) : context_(context) {
  setObjectName("GroupBox1");
  context.controls.Bind(StepNumber(context.workspace.edition, 1) + kOpenTrackFile,
                        [this](const QString& title) { setTitle(title); });

  auto* opening = new QHBoxLayout;
  opening->addWidget(StepButton("SpeedButton14", context.actions.open_track));
  opening->addStretch();
  opening->addWidget(LoadingSpeedChoice());

  auto* rows = new QVBoxLayout(this);
  rows->addLayout(opening);
  rows->addLayout(PeriodLabels());
}

QWidget* TrackStep::LoadingSpeedChoice() {
  constexpr LangKey kLoadingSpeed{"Google_Maps", "lang_90098", "Loading speed"};
  QComboBox* list = context_.controls.List(
      "ChooseSpeed", kLoadingSpeed,
      {LangKey{"Page1", "lang_90088", "Fine"}, LangKey{"Page1", "lang_90089", "Standard"},
       LangKey{"Page1", "lang_90090", "Fast"}});

  auto* choice = new QWidget;
  auto* rows = new QVBoxLayout(choice);
  rows->setContentsMargins({});
  rows->setSpacing(0);
  rows->addWidget(context_.controls.Label("Label17", kLoadingSpeed, "note"));
  rows->addWidget(list);

  LoadingSpeed& speed = context_.workspace.options.loading_speed;
  context_.On(list, &QComboBox::currentIndexChanged,
              [&speed, list] { speed = static_cast<LoadingSpeed>(list->currentIndex()); });
  context_.refreshed.Add([&speed, choice, list](const WindowState& state) {
    choice->setVisible(state.professional);
    list->setCurrentIndex(static_cast<int>(speed));
  });
  return choice;
}

QLayout* TrackStep::PeriodLabels() {
  Controls& controls = context_.controls;
  QLabel* start = controls.Label("Label_start");
  QLabel* end = controls.Label("Label_end");
  context_.refreshed.Add([start, end, &workspace = context_.workspace](const WindowState&) {
    const std::optional<Period>& period = workspace.trip.period;
    start->setText(period ? ToQString(workspace.formats.DateAndTime(period->start)) : "");
    end->setText(period ? ToQString(workspace.formats.DateAndTime(period->end)) : "");
  });

  auto* times = new QHBoxLayout;
  times->addWidget(start, 1);
  times->addWidget(controls.Label("Label8", " ~", "note"));
  times->addWidget(end, 1, Qt::AlignRight);

  auto* rows = new QVBoxLayout;
  rows->setSpacing(0);
  rows->addWidget(controls.Label(
      "Label9", Caption(LangKey{"Main_Form", "lang_00002", "Period"}) + ": ", "note"));
  rows->addLayout(times);
  return rows;
}

}  // namespace velarion
