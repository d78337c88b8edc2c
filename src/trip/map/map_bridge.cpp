/*
 * Drives the shown page by setting its fields and clicking its elements by name.
 */
#include "trip/map/map_bridge.h"

#include <array>

namespace velarion {

void ShowMapType(Workspace& workspace, MapType type) {
  // Indexed by MapType, so both lists must keep the same order.
  static constexpr std::array kButtons = {"NORMAL", "SATELLITE", "HYBRID", "PHYSICAL"};
  workspace.view.ClickBridgeElement(kButtons.at(static_cast<size_t>(type)));
}

void ShowPhotoOnMap(Workspace& workspace, size_t row) {
  const std::optional<int> marker = workspace.trip.photos.at(row).marker_index;
  if (marker) workspace.view.SetBridgeValue("MarkerNum", *marker);
  workspace.view.ClickBridgeElement(marker ? "CLICKICON" : "CLOSEINFO");
}

}  // namespace velarion
