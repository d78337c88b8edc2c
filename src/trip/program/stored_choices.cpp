#include "trip/program/stored_choices.h"

namespace velarion {

void SetMode(Workspace& workspace, ChooseMode mode) {
  workspace.options.mode = mode;
  StoreMode(workspace);
}

void StoreMode(Workspace& workspace) {
  if (workspace.edition.layout_mode == LayoutMode::kMapOnly) return;
  workspace.settings.WriteInteger("Generate", "ChooseMode",
                                  static_cast<int>(workspace.options.mode));
}

void SetAdvanceSettings(Workspace& workspace, bool ticked) {
  workspace.options.advance_settings = ticked;
  workspace.settings.WriteInteger("Generate", "Check6", ticked);
}

std::string MapApiKey(const Workspace& workspace) {
  return workspace.settings.ReadText("File", "UserAPIkey");
}

void SetMapApiKey(Workspace& workspace, std::string_view key) {
  workspace.settings.WriteText("File", "UserAPIkey", key);
}

}  // namespace velarion
