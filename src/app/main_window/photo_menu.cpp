/*
 * Fills the context menu of the photo table and runs its commands on the photo that is current.
 * Items come from AddItem or from AddRowItem, which also registers a refresh handler that shows or
 * hides the item by a rule on the current row. Delete and Move change the list through the
 * workspace first and bring the selection in line afterwards, so a new entry should keep that
 * order.
 */
#include "app/main_window/photo_menu.h"

#include <utility>

#include "app/context/window_context.h"
#include "trip/map/marker_drag.h"
#include "trip/photos/list_editing.h"

namespace velarion {

PhotoMenu::PhotoMenu(WindowContext& context, QWidget* parent) : QMenu(parent), context_(context) {
  setObjectName("PopupMenu2");
  Workspace& workspace = context.workspace;
  const auto is_placed = [&workspace](size_t row) {
    return workspace.trip.photos[row].position_state != PositionState::kUnplaced;
  };

  AddItem("Delete1", LangKey{"Google_Maps", "lang_90097", "Delete"}, [this] { Delete(); });
  AddItem("DeleteAll1", LangKey{"Google_Maps", "lang_90163", "Delete All"},
          [&workspace] { DeleteAllPhotos(workspace); });
  addSeparator();
  AddRowItem("DeleteSelect1", LangKey{"Google_Maps", "lang_90226", "Insert"}, is_placed,
             [&workspace](size_t row) { InsertPhotos(workspace, row); });
  QAction* up_five = AddItem("UpFive", "Up5", [this] { Move(-5); });
  AddRowItem("UpOne", LangKey{"Google_Maps", "lang_90227", "Up"}, is_placed,
             [this](size_t) { Move(-1); });
  AddRowItem("DownOne", LangKey{"Google_Maps", "lang_90228", "Down"}, is_placed,
             [this](size_t) { Move(1); });
  QAction* down_five = AddItem("DownFive", "Down5", [this] { Move(5); });
  addSeparator();
  AddRowItem(
      "DragStart", LangKey{"Google_Maps", "lang_90246", "Relocated the photo on Google Maps"},
      [&workspace](size_t row) { return CanStartDrag(workspace.trip, row); },
      [&workspace](size_t row) { StartDrag(workspace, row); });
  AddRowItem(
      "DragEnd", LangKey{"Google_Maps", "lang_90247", "Confirm photo location"},
      [&workspace](size_t row) { return CanConfirmDrag(workspace.trip, row); },
      [&workspace](size_t row) { ConfirmDrag(workspace, row); });

  // These two come from AddItem, so no other handler here sets their visibility. Made with
  // AddRowItem, they would be shown again at the next refresh with a placed photo.
  context.refreshed.Add([up_five, down_five](const WindowState& state) {
    if (!state.professional) return;  // going back to the basic mode does not bring them back
    up_five->setVisible(false);
    down_five->setVisible(false);
  });
}

void PhotoMenu::Delete() {
  const std::optional<size_t> row = context_.photos.current_row();
  // An empty row is passed on as well; only the selection below depends on there being a current
  // photo.
  DeletePhoto(context_.workspace, row);
  if (row) context_.photos.ShowNone();
}

void PhotoMenu::Move(int steps) {
  const std::optional<size_t> row = context_.photos.current_row();
  if (!row) return;
  const size_t target = MovePhoto(context_.workspace, *row, steps);
  // The selection follows the photo: if a move by -1 from row 3 returns 2, row 2 is selected, and
  // if it returns 3, nothing is selected anew.
  if (target != *row) context_.photos.Select(target);
}

QAction* PhotoMenu::AddItem(const char* name, const Caption& caption,
                            std::function<void()> command) {
  QAction* item = context_.AddAction(name, caption);
  context_.Handle(item, std::move(command));
  addAction(item);
  return item;
}

void PhotoMenu::AddRowItem(const char* name, const Caption& caption, RowRule offered,
                           RowCommand command) {
  const PhotoSelection& photos = context_.photos;
  // The row is read when the item is triggered, not when it was last shown, as the current photo
  // may have changed in between.
  QAction* item = AddItem(name, caption, [&photos, command = std::move(command)] {
    if (const auto row = photos.current_row()) command(*row);
  });
  context_.refreshed.Add([&photos, item, offered = std::move(offered)](const WindowState&) {
    const std::optional<size_t> row = photos.current_row();
    item->setVisible(row && offered(*row));
  });
}

}  // namespace velarion
