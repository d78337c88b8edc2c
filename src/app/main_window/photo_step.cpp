/*
 * Lays out the group box in which photos are opened: a row of buttons, the photo table below it
 * and a hint at the bottom. The table alone has a stretch factor, so it takes the height that is
 * left over. Captions are bound through the context's controls, and the parts that depend on the
 * mode or on the options are set by refresh handlers.
 */
#include "app/main_window/photo_step.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/main_window/photo_grid_view.h"
#include "app/main_window/step_button.h"
#include "trip/program/stored_choices.h"

namespace velarion {

PhotoStep::PhotoStep(WindowContext& context) {
  setObjectName("GroupBox2");
  context.controls.Bind(StepNumber(context.workspace.edition, 2) + kOpenPhotoFiles,
                        [this](const QString& title) { setTitle(title); });

  QPushButton* photos_only = Controls::Button("SpeedButton23", context.actions.upload_photos_only);
  context.refreshed.Add(
      [photos_only](const WindowState& state) { photos_only->setVisible(state.professional); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(StepButton("SpeedButton15", context.actions.open_photos));
  buttons->addStretch();
  buttons->addWidget(photos_only);

  QLabel* hint = context.controls.Label(
      "Label42", LangKey{"Google_Maps", "lang_90245", "＊double click to photo editing"}, "note");
  hint->setWordWrap(true);

  auto* rows = new QVBoxLayout(this);
  // Joining the layout of the box makes the box the parent of the buttons, which it then deletes
  // with itself.
  rows->addLayout(buttons);
  rows->addWidget(new PhotoGridView(context), 1);
  rows->addWidget(hint);
  AddAdvanceSettings(context);
}

// The hidden "Advance Settings" box: while it is ticked, showing a photo loads its preview. Its
// state is stored as soon as it changes. The window keeps its width, which the box once set.
void PhotoStep::AddAdvanceSettings(WindowContext& context) {
  auto* box = Hidden<QCheckBox>("CheckBox6", *this);
  context.controls.Bind(Caption(LangKey{"Main_Form", "lang_00006", "Advance Settings"}) + ": ",
                        [box](const QString& text) { box->setText(text); });

  Workspace& workspace = context.workspace;
  context.On(box, &QCheckBox::toggled,
             [&workspace, box] { SetAdvanceSettings(workspace, box->isChecked()); });
  // The options are captured by reference, so the box follows their present value. Qt raises
  // toggled only when the state changes, so setting an unchanged value does not store it again.
  context.refreshed.Add([&options = workspace.options, box](const WindowState&) {
    box->setChecked(options.advance_settings);
  });
}

}  // namespace velarion
