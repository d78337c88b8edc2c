/*
 * Connects everything that opens, cuts, clears, shows or exports a track. Several actions share
 * one function, since the track-only layout has buttons of its own for the preview and the export.
 * A track file can also arrive without a click, through the track_named signal.
 */
#include "app/commands/commands.h"
#include "app/dialogs/cutter_dialog.h"
#include "app/main_window/main_window.h"
#include "trip/export/export_track.h"
#include "trip/pages/preview.h"
#include "trip/pages/stop_page.h"
#include "trip/pages/track_only_pages.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {

void AddTrackCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;

  context.Handle(context.actions.open_track, [&] { OpenTrackFile(workspace); });
  context.Handle(context.actions.cut_track, [&] { RunCutter(context); });
  context.AddCommand("BitBtn3", [&] { ClearTrack(workspace); });
  // The path pages are shown first, and the stop page after them.
  context.AddCommand("Rovela", [&] {
    ShowPathPages(workspace);  // the map browser, not that of single rows
    ShowStopPage(workspace);
  });

  const MainActions& actions = context.actions;
  context.Handle(actions.show_path_pages, [&] { ShowPathPages(workspace); });
  context.Handle(actions.show_row_page, [&] { ShowRowPage(workspace); });
  context.Handle(actions.track_preview, [&] { Preview(workspace); });
  context.Handle(actions.track_to_kml, [&] { ToGoogleEarth(workspace); });
  // This is no action's handler, so it calls context.Run itself before opening the named file.
  context.track_named.Add([&](const std::filesystem::path& file) {
    context.Run([&] { OpenTrackFile(workspace, {file}); });
  });
}

}  // namespace velarion
