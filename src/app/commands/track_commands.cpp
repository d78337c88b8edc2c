#include "app/commands/commands.h"
#include "app/dialogs/cutter_dialog.h"
#include "app/main_window/main_window.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {

void AddTrackCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;

  context.Handle(context.actions.open_track, [&] { OpenTrackFile(workspace); });
  context.Handle(context.actions.cut_track, [&] { RunCutter(context); });
  context.AddCommand("BitBtn3", [&] { ClearTrack(workspace); });
  context.track_named.Add([&](const std::filesystem::path& file) {
    context.Run([&] { OpenTrackFile(workspace, {file}); });
  });
}

}  // namespace velarion
