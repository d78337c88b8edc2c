#include "app/main_window/mode_list.h"

#include <QComboBox>

#include "app/context/window_context.h"

namespace velarion {

QComboBox* ModeList(WindowContext& context) {
  QComboBox* list = context.controls.List(
      "ComboBox5", LangKey{"Messages", "lang_70001", "Mode"},
      {LangKey{"Page1", "lang_10020", "Basic"}, LangKey{"Page1", "lang_10021", "Perfessional"}});
  list->setMinimumHeight(31);

  // The map-only layout has no sections for the modes, so neither it nor the list stores one.
  Workspace& workspace = context.workspace;
  const auto store = [&workspace] {
    if (workspace.edition.layout_mode == LayoutMode::kMapOnly) return;
    workspace.settings.WriteInteger("Generate", "ChooseMode",
                                    static_cast<int>(workspace.options.mode));
  };
  context.On(list, &QComboBox::currentIndexChanged, [&workspace, list, store] {
    workspace.options.mode = static_cast<ChooseMode>(list->currentIndex());
    store();
  });
  context.language_changed.Add([store](const Language&) { store(); });  // the window is laid out
  context.refreshed.Add([&workspace, list](const WindowState& state) {
    list->setEnabled(state.can_change_mode);
    list->setCurrentIndex(static_cast<int>(workspace.options.mode));
  });
  return list;
}

}  // namespace velarion
