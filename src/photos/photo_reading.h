#pragma once

#include <filesystem>
#include <vector>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/jobs.h"
#include "exif/photo_properties.h"
#include "photos/photo.h"

namespace velarion {

// Gives the photo its name, size and camera time (`now` when it recorded none), and the position
// that it carries unless it has one already.
void TakeProperties(Photo& photo, const PhotoProperties& properties, DateTime now);

struct PhotoReading {
  PhotoGrid photos;
  std::vector<FileFailure> misdated;  // each with the text of its capture time
};

// Reads every photo's file anew, on all cores. Left out are the files that are empty or cannot be
// opened, and those whose capture time is impossible or lies outside the years 2000 to 2099.
PhotoReading ReadPhotos(PhotoGrid photos, DateTime now, Progress& progress);

// Those of the files that have a capture time, in the order of that time.
PhotoGrid ReadDatedPhotos(const std::vector<std::filesystem::path>& files, Progress& progress);

}  // namespace velarion
