/*
 * Sets the preview and the upload button side by side in a titled box; both run actions of the
 * context.
 */
#include "app/main_window/upload_step.h"

#include <QBoxLayout>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/main_window/step_button.h"

namespace velarion {

UploadStep::UploadStep(WindowContext& context) {
  setObjectName("GroupBox16");
  context.controls.Bind(LangKey{"Google_Maps", "lang_90200", "3.Upload"},
                        [this](const QString& title) { setTitle(title); });

  QToolButton* preview = StepButton("SpeedButton16", context.actions.preview);
  // A hidden widget takes no room in a layout, so without the preview the upload button moves to
  // the front.
  context.refreshed.Add(
      [preview](const WindowState& state) { preview->setVisible(state.professional); });

  auto* buttons = new QHBoxLayout(this);
  buttons->setSpacing(10);
  buttons->addWidget(preview);
  buttons->addWidget(StepButton("SpeedButton17", context.actions.upload));
  buttons->addStretch();
}

}  // namespace velarion
