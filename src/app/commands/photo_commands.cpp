#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "trip/photos/comments.h"
#include "trip/photos/list_editing.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photo_files.h"
#include "trip/photos/photo_passes.h"
#include "trip/photos/save_geotags.h"

namespace velarion {

void AddPhotoCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  context.Handle(context.actions.open_photos, [&workspace] { OpenPhotoFiles(workspace); });

  context.AddCommand("BitBtn7", [&workspace] { DeleteAllPhotos(workspace); });
  context.AddCommand("BitBtn9", [&workspace] {
    if (workspace.trip.track && !workspace.trip.photos.empty()) MatchPhotos(workspace);
  });
  context.AddCommand("Button3", [&workspace] { ReadTagPages(workspace); });
  context.AddCommand("Button4", [&workspace] { SaveTurnedTestPhoto(workspace); });
  context.AddCommand("Save_geotag", [&workspace] { SaveGeotags(workspace); });
  context.AddCommand("Backup_file", [&workspace] { BackUpPhotos(workspace); });
}

}  // namespace velarion
