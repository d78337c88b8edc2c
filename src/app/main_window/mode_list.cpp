/*
 * Creates the mode list and keeps it in step with the workspace: a choice goes to SetMode, and
 * each refresh sets the list from the stored option.
 */
#include "app/main_window/mode_list.h"

#include <QComboBox>

#include "app/context/window_context.h"
#include "trip/program/stored_choices.h"

namespace velarion {

QComboBox* ModeList(WindowContext& context) {
  // The index is cast to ChooseMode and back, so the entries must keep the enum's order.
  QComboBox* list = context.controls.List(
      "ComboBox5", LangKey{"Messages", "lang_70001", "Mode"},
      {LangKey{"Page1", "lang_10020", "Basic"}, LangKey{"Page1", "lang_10021", "Perfessional"}});
  list->setMinimumHeight(31);

  Workspace& workspace = context.workspace;
  context.On(list, &QComboBox::currentIndexChanged, [&workspace, list] {
    SetMode(workspace, static_cast<ChooseMode>(list->currentIndex()));
  });
  // The window is laid out anew.
  context.language_changed.Add([&workspace](const Language&) { StoreMode(workspace); });
  context.refreshed.Add([&workspace, list](const WindowState& state) {
    list->setEnabled(state.can_change_mode);
    // An unchanged index emits no signal, so an ordinary refresh does not set the mode again.
    list->setCurrentIndex(static_cast<int>(workspace.options.mode));
  });
  return list;
}

}  // namespace velarion
