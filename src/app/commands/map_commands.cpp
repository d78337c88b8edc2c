/*
 * Adds the commands around the map: the choice of a vehicle icon, of a photo's icon and of the map
 * type, and the dialog that positions photos. Both icon choosers are built once with the window
 * and opened again at each use. Their callbacks pass the chosen number to the workspace, and the
 * photo chooser finds its photo through the PhotoSelection.
 */
#include <QComboBox>
#include <QStyle>

#include "app/commands/commands.h"
#include "app/dialogs/positioning_dialog.h"
#include "app/main_window/icon_chooser.h"
#include "app/main_window/main_window.h"
#include "trip/map/map_bridge.h"

namespace velarion {
namespace {

void AddVehicleChooser(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  auto* chooser = new IconChooser(context,
                                  {.set = IconSet::kVehicles,
                                   .title = LangKey{"Play", "lang_80000", "Transportation"},
                                   .confirm = LangKey{"Google_Maps", "lang_90231", "Yes"},
                                   .cancel = LangKey{"Google_Maps", "lang_90232", "No"},
                                   .group_name = "GroupBox24",
                                   .scroll_box_name = "ScrollBox5",
                                   .icon_prefix = "NN",
                                   .confirm_name = "suiButton15",
                                   .cancel_name = "suiButton16"},
                                  [&workspace](int number) { SetVehicleIcon(workspace, number); });
  // Does nothing when the window has no such bar or when the trip does not allow a vehicle.
  context.Handle(context.actions.choose_vehicle, [&window, &workspace, chooser] {
    const QWidget* bar = window.findChild<QWidget*>("Panel2");
    if (!bar || !CanChooseVehicle(workspace.trip)) return;
    // Below the bar, past the vehicle button on the side where the bar ends.
    const QRect place({bar->width() - 60, bar->height() + 30}, chooser->sizeHint());
    // visualRect mirrors the place for right-to-left layouts, and mapTo turns it into window
    // coordinates. With a bar 800 wide and 50 high and a chooser 200 wide, the left edge is at 740
    // and the top at 80; mirrored, the left edge is at -140, so that the right one is 60 from the
    // bar's left.
    chooser->Open(bar->mapTo(
        &window, QStyle::visualRect(bar->layoutDirection(), bar->rect(), place).topLeft()));
  });
}

// No layout has a button for this one.
void AddPhotoIconChooser(MainWindow& window) {
  WindowContext& context = window.context();
  auto* chooser = new IconChooser(context,
                                  {.set = IconSet::kPhotoMarkers,
                                   .title = "選擇地圖上圖示",
                                   .confirm = "確認",
                                   .cancel = "取消",
                                   .group_name = "GroupBox20",
                                   .scroll_box_name = "ScrollBox4",
                                   .icon_prefix = "N",
                                   .confirm_name = "suiButton10",
                                   .cancel_name = "suiButton11"},
                                  [&context](int number) {
                                    // The row is looked up again on confirming, because the list
                                    // may have changed while the chooser was open; if the photo is
                                    // gone, nothing is set.
                                    const std::optional<size_t> row = context.photos.shown_row();
                                    if (row) SetPhotoIcon(context.workspace, *row, number);
                                  });
  context.AddCommand("suiButton12", [&context, chooser] {
    const std::optional<size_t> row = context.photos.shown_row();
    // Needs a photo that is shown alone, and the advance_settings option switched off.
    if (!row || !context.workspace.options.advance_settings) return;
    // Centers the chooser in the window: for a window of 1000 by 700 and a chooser of 300 by 200,
    // the corner is (499, 349) - (149, 99) = (350, 250).
    chooser->Open(context.window.rect().center() - QRect({}, chooser->sizeHint()).center());
    if (const auto icon = context.workspace.trip.photos[*row].pic_class) chooser->Mark(*icon);
  });
}

// No layout shows this list: the map has buttons of its own.
void AddMapTypeList(WindowContext& context) {
  QComboBox* list = Hidden(
      context.controls.List("ComboBox6", {}, {"地圖", "衛星", "混合地圖", "地形"}), context.window);
  // The index is cast straight to MapType, so the entries have to stay in the order of that enum's
  // values.
  context.On(list, &QComboBox::currentIndexChanged, [&context, list] {
    ShowMapType(context.workspace, static_cast<MapType>(list->currentIndex()));
  });
}

}  // namespace

void AddMapCommands(MainWindow& window) {
  WindowContext& context = window.context();
  AddVehicleChooser(window);
  AddPhotoIconChooser(window);
  AddMapTypeList(context);
  context.Handle(context.actions.position_photos, [&context] {
    // Without a connection the click is ignored.
    if (context.workspace.online) PositioningDialog::Show(context);
  });
}

}  // namespace velarion
