/*
 * Builds the group box for opening a track, with rows that depend on the layout mode. The open
 * button, the loading speed and the period are made in every layout; the constructor then returns
 * or goes on to the rows of the other modes. Data runs both ways through the context: handlers on
 * `refreshed` copy the workspace into the widgets, and handlers set with `On` write the user's
 * choice into the options. A choice therefore lives in the options, and the next refresh shows it
 * again.
 */
#include "app/main_window/track_step.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/language/language_list.h"
#include "app/main_window/step_button.h"
#include "app/main_window/track_tables.h"
#include "app/widgets/text_table.h"
#include "photos/time_zone_table.h"
#include "trip/pages/track_only_pages.h"

namespace velarion {
namespace {

// The buttons side by side from the left.
QLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  // The buttons get their parent once the caller adds this row to the layout of a widget.
  auto* row = new QHBoxLayout;
  for (QPushButton* button : buttons) row->addWidget(button);
  row->addStretch();
  return row;
}

}  // namespace

TrackStep::TrackStep(WindowContext& context) : context_(context) {
  const LayoutMode layout = context.workspace.edition.layout_mode;
  setObjectName("GroupBox1");
  if (layout != LayoutMode::kTrackOnly) {
    context.controls.Bind(StepNumber(context.workspace.edition, 1) + kOpenTrackFile,
                          [this](const QString& title) { setTitle(title); });
  }

  auto* opening = new QHBoxLayout;
  opening->addWidget(StepButton("SpeedButton14", context.actions.open_track));
  opening->addStretch();
  opening->addWidget(LoadingSpeedChoice());

  // Made on this box, the layout gives the box as parent to the widgets added to it, those of
  // nested rows included, and the box then deletes them.
  auto* rows = new QVBoxLayout(this);
  rows->addLayout(opening);
  rows->addLayout(PeriodLabels());
  // The photo layout ends with the period: it gets no KML button and no language list here.
  if (layout == LayoutMode::kPhotos) return;

  if (layout == LayoutMode::kTrackOnly) {
    AddTrackOnlyRows(*rows);
    return;
  }
  rows->addWidget(Controls::Button("speed_to_google", context.actions.track_to_kml), 0,
                  Qt::AlignLeft);
  rows->addLayout(LanguageChoice());
  rows->addStretch();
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
  // The index is cast straight to LoadingSpeed, so the entries above must stay in the order of the
  // enum's values.
  context_.On(list, &QComboBox::currentIndexChanged,
              [&speed, list] { speed = static_cast<LoadingSpeed>(list->currentIndex()); });
  // Setting the index can run the handler above, which then stores the value that was just read.
  // The caption and the list sit in one widget, so a single call hides both.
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
  // The period is looked up on each refresh and not kept, since it changes with the open track.
  // Without one both labels are emptied.
  context_.refreshed.Add([start, end, &workspace = context_.workspace](const WindowState&) {
    const std::optional<Period>& period = workspace.trip.period;
    start->setText(period ? ToQString(workspace.formats.DateAndTime(period->start)) : "");
    end->setText(period ? ToQString(workspace.formats.DateAndTime(period->end)) : "");
  });

  // The tilde stands between the two dates, as far from each, in either direction: a blank of its
  // own would read on its left or its right by the window's direction.
  auto* times = new QHBoxLayout;
  times->setSpacing(6);
  times->addWidget(start);
  times->addWidget(controls.Label("Label8", "~", "note"));
  times->addWidget(end);
  times->addStretch(1);

  auto* rows = new QVBoxLayout;
  rows->setSpacing(0);
  rows->addWidget(controls.Label(
      "Label9", Caption(LangKey{"Main_Form", "lang_00002", "Period"}) + ": ", "note"));
  rows->addLayout(times);
  return rows;
}

QLayout* TrackStep::LanguageChoice() {
  auto* rows = new QVBoxLayout;
  rows->setSpacing(2);
  rows->addWidget(context_.controls.Label(
      "Language_L6", LangKey{"Google_Maps", "lang_90005", "Language"}, "note"));
  rows->addWidget(LanguageList(context_, "Language_CB3"), 0, Qt::AlignLeft);
  return rows;
}

// Below the period: the track's time zone and the language, the single-point list, and the
// buttons of the full mode.
void TrackStep::AddTrackOnlyRows(QBoxLayout& rows) {
  const MainActions& actions = context_.actions;
  QPushButton* path = Controls::Button("Button9", actions.show_path_pages);
  QPushButton* point = Controls::Button("Button10", actions.show_row_page);
  // Goes in at 0, above the open button and the period, which the constructor has already added.
  rows.insertLayout(0, ButtonRow({path, point}));

  rows.addWidget(TrackZoneList());
  rows.addLayout(LanguageChoice());
  TextTable* list = TrackListTable(context_);
  context_.controls.Describe(list, LangKey{"Google_Maps", "lang_90108", "Point"});
  // The command gets the row of the list, which counts from the first point listed and not from
  // the track's first point.
  OnDoubleClick(context_, list, ShowPointPage);
  // The stretch of 1 gives the list the height that the other rows leave over.
  rows.addWidget(list, 1);

  QPushButton* preview = Controls::Button("reopen2", actions.track_preview);
  QPushButton* kml = Controls::Button("speed_to_google", actions.track_to_kml);
  rows.addLayout(ButtonRow({preview, kml}));

  context_.refreshed.Add([=](const WindowState& state) {
    for (QPushButton* button : {path, point, preview, kml}) button->setVisible(state.professional);
  });
}

QWidget* TrackStep::TrackZoneList() {
  std::vector<Caption> labels;
  // One label for each zone, in the order of the table, so that the index in the list is also the
  // row in TimeZoneTable. The option stores that row number.
  for (const TimeZone& zone : TimeZoneTable()) labels.emplace_back(zone.Label());
  QComboBox* zones =
      context_.controls.List("ComboBox3", LangKey{"Google_Dlg", "lang_20034", "Timezone"}, labels);
  // The width follows the 20 characters set below and not the longest label, so a long zone name
  // does not widen the window.
  zones->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  zones->setMinimumContentsLength(20);

  Options& options = context_.workspace.options;
  context_.On(zones, &QComboBox::currentIndexChanged,
              [&options, zones] { options.track_zone_row = zones->currentIndex(); });
  context_.refreshed.Add(
      [&options, zones](const WindowState&) { zones->setCurrentIndex(options.track_zone_row); });
  return zones;
}

}  // namespace velarion
