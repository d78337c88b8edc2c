#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "base/pixel_size.h"
#include "exif/photo_copy_set.h"

namespace velarion {

enum class PositionState {
  kNormal = 0,
  kUnplaced = 1,  // the matching found no track point
  kBorrowed = 2,  // taken from a neighbouring photo, or inserted by hand
};

struct Photo {
  std::filesystem::path file;
  std::string photo_name;   // the display name; the file name at first
  std::string description;  // the comment: HTML from anywhere, so never trusted

  DateTime camera_time;  // by the camera's clock; the moment of loading when it recorded none
  bool has_capture_time = false;
  std::optional<PixelSize> size;  // of the upright picture

  std::optional<GeoPoint> position;
  PositionState position_state = PositionState::kNormal;
  bool dragged = false;              // the position was set by hand
  std::optional<size_t> point_row;   // the matched row of the TrackGrid
  std::optional<int> match_seconds;  // between the photo and that point

  std::optional<int> pic_class;     // the marker icon
  std::optional<int> marker_index;  // its number on the map page that is shown
  bool being_dragged = false;       // its marker on that page is loose, until the user confirms

  std::optional<PhotoCopySet> copies;  // only those made in this run
};

// The opened photos, in display order.
using PhotoGrid = std::vector<Photo>;

}  // namespace velarion
