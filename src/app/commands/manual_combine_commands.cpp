/*
 * Lets the user tie a photo to a track point by hand, and shift the camera's times by a typed
 * difference. The chosen point is kept in the PhotoSelection, next to the current photo, and one
 * button links or unlinks the two. A refresh reloads the table and sets the button's state from
 * that selection.
 */
#include <QAction>
#include <QLineEdit>
#include <string>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "app/widgets/text_table.h"
#include "trip/photos/manual_combine.h"

namespace velarion {
namespace {

// The button's text is also its state: the click handler compares it with kCombine to choose what
// to do. Translating the text in one place only would turn every click into an unlink.
constexpr const char* kCombine = "Manual Combine";
constexpr const char* kRemove = "Manual Remove";

// The track's rows, and the button that ties the current one to the current photo or unties it.
void AddLinkControls(WindowContext& context) {
  Workspace& workspace = context.workspace;
  const Trip& trip = workspace.trip;
  PhotoSelection& photos = context.photos;
  auto* points =
      Hidden(new TextTable("StringGrid1", context.controls,
                           [&trip] { return trip.track ? trip.track->points.size() : 0; },
                           {RowNumberColumn(30)}),
             context.window);
  QAction* link = context.AddAction("BitBtn8", kCombine);

  // The label depends on the current photo, not on the new point. If that photo is linked, the
  // selection moves on to the photo of the new point: with photo 2 current and tied to point 40,
  // going to point 55, which holds photo 3, selects photo 3. A point without a photo leaves the
  // selection alone.
  context.On(points->selectionModel(), &QItemSelectionModel::currentRowChanged, [&, points, link] {
    photos.point_row = points->current_row();
    const std::optional<size_t> row = photos.current_row();
    const bool linked = row && trip.photos[*row].point_row;
    link->setText(linked ? kRemove : kCombine);
    if (!linked || !photos.point_row) return;
    const auto found = trip.track->photo_links.find(*photos.point_row);
    if (found != trip.track->photo_links.end() && found->second.photo_row) {
      photos.Select(*found->second.photo_row);
    }
  });
  context.Handle(link, [&, link] {
    // value() throws if either row is missing; a refresh enables the button only when both are
    // there.
    const auto command = link->text() == kCombine ? LinkPhotoToPoint : UnlinkPhotoFromPoint;
    command(workspace, photos.current_row().value(), photos.point_row.value());
  });
  context.refreshed.Add([&photos, points, link](const WindowState&) {
    // The rows are reloaded first, so that the stored row is looked up in the present track.
    points->Reload();
    points->SetCurrentRow(photos.point_row);
    link->setEnabled(photos.current_row() && photos.point_row);
  });
  context.AddCommand("BitBtn10", LangKey{"Main_Form", "lang_00008", "Clear Combine"},
                     [&workspace] { ClearCombine(workspace); });
}

void AddTimeDifferenceField(WindowContext& context) {
  Workspace& workspace = context.workspace;
  QLineEdit* field = Hidden(context.controls.Field("Edit_DifferenceSec", {}), context.window);
  field->setText(QString::number(workspace.options.difference_seconds));
  // Takes effect on Return, not while typing, and hands the text on unparsed.
  context.On(field, &QLineEdit::returnPressed,
             [&workspace, field] { ShiftCameraTimes(workspace, field->text().toStdString()); });
}

}  // namespace

void AddManualCombineCommands(MainWindow& window) {
  AddLinkControls(window.context());
  AddTimeDifferenceField(window.context());
}

}  // namespace velarion
