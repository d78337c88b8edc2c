/*
 * Ties the Google Earth action to ToGoogleEarth, the same function that the track commands give to
 * track_to_kml.
 */
#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "trip/export/export_track.h"

namespace velarion {

void AddExportCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  context.Handle(context.actions.to_google_earth, [&] { ToGoogleEarth(workspace); });
}

}  // namespace velarion
