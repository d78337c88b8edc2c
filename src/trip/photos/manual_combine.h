#pragma once

#include <cstddef>
#include <string>

#include "trip/workspace.h"

// Ties between photos and track points that the user makes by hand. `row` is a photo's row and
// `point_row` a row of the open track.
namespace velarion {

// Gives the photo the point's position, and the point the photo's texts.
void LinkPhotoToPoint(Workspace& workspace, size_t row, size_t point_row);

void UnlinkPhotoFromPoint(Workspace& workspace, size_t row, size_t point_row);

// Takes every photo off the track.
void ClearCombine(Workspace& workspace);

struct PhotoTexts {
  std::string photo_name;
  std::string description;
};

// Gives the photo those of the texts that are not empty. Where a point may carry one photo only,
// its point gets them too.
void SetPhotoTexts(Workspace& workspace, size_t row, const PhotoTexts& texts);

// Reads the capture times again and shifts them by `difference`, a whole number of seconds below
// one day. Photos that have none leave the list. Throws Error for any other text.
void ShiftCameraTimes(Workspace& workspace, const std::string& difference);

}  // namespace velarion
