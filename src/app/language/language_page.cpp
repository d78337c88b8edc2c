/*
 * Builds the page once, in its constructor, with names and a button grid that depend on whether
 * the edition is track-only. Clicks write to the workspace, through SelectLanguage or straight
 * into the speed unit, and the refreshed handlers carry the workspace's state back into the
 * buttons. The workspace is therefore the one place where the choice is held, and the widgets only
 * mirror it. The buttons are also kept in a vector, so that a resize can widen them.
 */
#include "app/language/language_page.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/language/language_buttons.h"
#include "trip/program/language_choice.h"

namespace velarion {

LanguagePage::LanguagePage(WindowContext& context) : context_(context) {
  const bool track_only = context.workspace.edition.layout_mode == LayoutMode::kTrackOnly;
  setObjectName(track_only ? "TabSheet3" : "Language");

  QPushButton* logger_settings =
      Controls::Button(track_only ? "LogSetting1" : "LogSetting", context.actions.logger_settings);
  // The button is made in both layouts, and each refresh decides whether it shows.
  context.refreshed.Add([logger_settings](const WindowState& state) {
    logger_settings->setVisible(state.shows_logger_settings);
  });

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(8, 4, 8, 4);
  rows->setSpacing(12);
  rows->addWidget(context.controls.Label(track_only ? "Label19" : "Label16",
                                         LangKey{"Google_Maps", "lang_90084", "1.Choose Language"},
                                         "heading"));
  rows->addLayout(LanguageGrid(track_only));
  rows->addWidget(logger_settings, 0, Qt::AlignLeft);
  if (!track_only) rows->addWidget(SpeedUnitChoice());
  rows->addStretch();
}

QLayout* LanguagePage::LanguageGrid(bool track_only) {
  Workspace& workspace = context_.workspace;
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(16);
  for (const LanguageButton& entry :
       track_only ? TrackOnlyLanguageButtons() : LanguagePageButtons()) {
    // The other buttons have fixed cells, so leaving this one out keeps row 0, column 0 empty
    // instead of moving them up.
    if (workspace.edition.regional_edition && !track_only && entry.file_name == "zqcht.ini")
      continue;

    QToolButton* button = MakeLanguageButton(entry);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(button, entry.row, entry.column);
    buttons_.push_back(button);

    // The entry is captured by reference, which holds because it lies in a constexpr table and not
    // in the loop.
    context_.On(button, &QToolButton::clicked,
                [&workspace, &entry] { SelectLanguage(workspace, entry.file_name); });
    context_.refreshed.Add([&workspace, &entry, button](const WindowState& state) {
      button->setEnabled(state.can_change_language);
      // A click toggles a checkable button even if the language stays as it was; comparing with
      // the file in force puts the mark back where it belongs.
      button->setChecked(workspace.language.file().filename() == entry.file_name);
    });
  }
  // With columns 0 to 3 in use, columnCount() is 4: an empty fifth column takes the spare width
  // and keeps the buttons to the left.
  grid->setColumnStretch(grid->columnCount(), 1);
  return grid;
}

QWidget* LanguagePage::SpeedUnitChoice() {
  QGroupBox* group = context_.controls.Group(
      "Speed_Unit", LangKey{"Google_Maps", "lang_90087", "3.Show to GoogleMap speed unit"});
  auto* row = new QHBoxLayout(group);
  row->setSpacing(24);

  SpeedUnit& chosen = context_.workspace.options.speed_unit;
  const auto add = [&](SpeedUnit unit, LangKey caption) {
    auto* button = new QRadioButton;
    row->addWidget(button);
    context_.controls.Bind(caption, [button](const QString& text) { button->setText(text); });
    // It listens to clicked and not to toggled, so that the setChecked of a refresh does not write
    // to the option.
    context_.On(button, &QRadioButton::clicked, [&chosen, unit] { chosen = unit; });
    context_.refreshed.Add(
        [&chosen, unit, button](const WindowState&) { button->setChecked(chosen == unit); });
  };
  add(SpeedUnit::kKilometres, LangKey{"Google_Maps", "lang_90085", "km/hr"});
  add(SpeedUnit::kMiles, LangKey{"Google_Maps", "lang_90086", "miles/hr"});
  row->addStretch();
  return group;
}

// Each column of buttons takes 22 percent of the page, or what its widest caption needs.
void LanguagePage::resizeEvent(QResizeEvent* /*event*/) {
  // A page 1000 wide gives each button 220, so four take 880 and leave 120 for the gaps and
  // margins.
  for (QToolButton* button : buttons_) button->setMinimumWidth(width() * 22 / 100);
}

}  // namespace velarion
