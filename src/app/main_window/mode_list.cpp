#include "app/main_window/mode_list.h"

#include <QComboBox>

#include "app/main_window/window_context.h"

namespace velarion {

QComboBox* ModeList(WindowContext& context) {
  QComboBox* list = context.controls.List(
      "ComboBox5", LangKey{"Messages", "lang_70001", "Mode"},
      {LangKey{"Page1", "lang_10020", "Basic"}, LangKey{"Page1", "lang_10021", "Perfessional"}});
  list->setMinimumHeight(31);

  Workspace& workspace = context.workspace;
  context.On(list, &QComboBox::currentIndexChanged, [&workspace, list] {
    workspace.options.mode = static_cast<ChooseMode>(list->currentIndex());
    workspace.settings.WriteInteger("Generate", "ChooseMode", list->currentIndex());
  });
  context.refreshed.Add([&workspace, list](const WindowState& state) {
    list->setEnabled(state.can_change_mode);
    list->setCurrentIndex(static_cast<int>(workspace.options.mode));
  });
  return list;
}

}  // namespace velarion
