/*
 * Connects the photo commands, from opening files through matching them with the track to saving
 * geotags and backups. The handlers only call workspace functions, which hold the real work. The
 * choice between one photo and all photos on the map is kept in the options, where
 * PhotoSelection::Show reads it.
 */
#include <QAction>
#include <QComboBox>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "trip/photos/comments.h"
#include "trip/photos/list_editing.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photo_files.h"
#include "trip/photos/photo_passes.h"
#include "trip/photos/save_geotags.h"

namespace velarion {
namespace {

// Whether a photo chosen in the list is shown alone on the map, or the trip's page with all of
// them. No layout shows the choice, and a new language sets it back to one photo.
void AddPhotoNavigationChoice(WindowContext& context) {
  // A reference into the workspace's options, shared by both handlers below, so there is no second
  // copy to keep in step.
  bool& one_photo = context.workspace.options.one_photo_on_map;
  QComboBox* choice =
      Hidden(context.controls.List("RadioGroup2", {},
                                   {LangKey{"Google_Maps", "lang_90020", "All  Photo on map"},
                                    LangKey{"Google_Maps", "lang_90021", "One Photo on map"}}),
             context.window);
  // Entry 1 is the single photo; any other index, even the -1 of a list without a choice, means
  // all photos.
  context.On(choice, &QComboBox::currentIndexChanged,
             [&one_photo, choice] { one_photo = choice->currentIndex() == 1; });
  context.refreshed.Add(
      [&one_photo, choice](const WindowState&) { choice->setCurrentIndex(one_photo ? 1 : 0); });
}

}  // namespace

void AddPhotoCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  context.Handle(context.actions.open_photos, [&workspace] { OpenPhotoFiles(workspace); });

  context.AddCommand("BitBtn7", LangKey{"Main_Form", "lang_00010", "Delete all photos"},
                     [&workspace] { DeleteAllPhotos(workspace); });

  // Used twice: with the step's number as the caption, and alone as the tooltip.
  constexpr LangKey kAutomaticCombine{"Main_Form", "lang_00007", "Automatic Combine"};
  // The number depends on the edition: "3." where the logger box is hidden, "4." where the
  // download from the logger comes first.
  QAction* combine = context.AddCommand(
      "BitBtn9", StepNumber(workspace.edition, 3) + kAutomaticCombine, [&workspace] {
        // Matching needs both a track and at least one photo; otherwise the click does nothing.
        if (workspace.trip.track && !workspace.trip.photos.empty()) MatchPhotos(workspace);
      });
  context.controls.Bind(kAutomaticCombine,
                        [combine](const QString& hint) { combine->setToolTip(hint); });
  context.AddCommand("Button3", [&workspace] { ReadTagPages(workspace); });
  context.AddCommand("Button4", [&workspace] { SaveTurnedTestPhoto(workspace); });
  context.AddCommand("Save_geotag",
                     LangKey{"Google_Maps", "lang_90019", "Save Geotagging Location Tags"},
                     [&workspace] { SaveGeotags(workspace); });
  AddPhotoNavigationChoice(context);
  context.AddCommand("Backup_file", [&workspace] { BackUpPhotos(workspace); });
}

}  // namespace velarion
