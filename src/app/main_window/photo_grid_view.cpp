#include "app/main_window/photo_grid_view.h"

#include "app/main_window/window_context.h"
#include "base/numbers.h"

namespace velarion {
namespace {

std::vector<TableColumn> Columns(const Workspace& workspace) {
  const PhotoGrid& photos = workspace.trip.photos;
  const RegionalFormats& formats = workspace.formats;
  const auto degrees = [&](double GeoPoint::*part) {
    return [&, part](size_t row) {
      const std::optional<GeoPoint>& position = photos[row].position;
      return position ? formats.Number(GeneralNumber((*position).*part)) : "";
    };
  };
  return {
      RowNumberColumn(30),
      {LangKey{"Grid_Dlg", "lang_00201", "FileName"}, 85,
       [&](size_t row) { return photos[row].file.filename().string(); }, false},
      {LangKey{"Grid_Dlg", "lang_00202", "DateTime"}, 110,
       [&](size_t row) { return formats.DateAndTime(photos[row].camera_time); }},
      {LangKey{"Grid_Dlg", "lang_00203", "Latitude"}, 70, degrees(&GeoPoint::latitude)},
      {LangKey{"Grid_Dlg", "lang_00204", "Longitude"}, 70, degrees(&GeoPoint::longitude)},
      {LangKey{"Grid_Dlg", "lang_00207", "Description"}, 300,
       [&](size_t row) { return photos[row].description; }, false},
  };
}

}  // namespace

PhotoGridView::PhotoGridView(WindowContext& context)
    : TextTable(
          "StringGrid2", context.controls,
          [&trip = context.workspace.trip] { return trip.photos.size(); },
          Columns(context.workspace)) {
  viewport()->setCursor(Qt::PointingHandCursor);
  context.controls.Describe(this, kOpenPhotoFiles);
  context.refreshed.Add([this](const WindowState&) { Reload(); });
}

}  // namespace velarion
