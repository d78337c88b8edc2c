/*
 * The columns hold functions, not texts: each reads `photos` and `formats` when its cell is asked
 * for, so a table shows the grid as it is at that moment.
 */
#include "app/widgets/photo_columns.h"

#include "base/numbers.h"

namespace velarion {

std::vector<TableColumn> PhotoColumns(const PhotoGrid& photos, const RegionalFormats& formats) {
  // Makes the text function for one coordinate; a photo without a position gets an empty cell.
  // `part` is captured by value, since it is gone once `degrees` returns.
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
      {LangKey{"Grid_Dlg", "lang_00202", "Camera Time"}, 110,
       [&](size_t row) { return formats.DateAndTime(photos[row].camera_time); }},
      {LangKey{"Grid_Dlg", "lang_00203", "Latitude"}, 70, degrees(&GeoPoint::latitude)},
      {LangKey{"Grid_Dlg", "lang_00204", "Longitude"}, 70, degrees(&GeoPoint::longitude)},
  };
}

}  // namespace velarion
