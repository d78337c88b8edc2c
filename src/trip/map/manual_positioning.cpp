/*
 * Fills the dialog's photo list and writes the picked positions back into the files.
 * ImportPhotosToPosition builds a longer copy of the list in a job; SavePickedPositions runs
 * SavePosition over the list and gathers the failures for one report. A photo's geotag is written
 * first, and its tag page follows if that holds a position too.
 */
#include "trip/map/manual_positioning.h"

#include <algorithm>

#include "base/file_batch.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "exif/geotag_writer.h"
#include "pages/album/tag_page_reader.h"
#include "pages/positioning_page.h"
#include "photos/photo_list.h"
#include "photos/photo_reading.h"
#include "trip/photos/comments.h"
#include "trip/photos/photo_chooser.h"
#include "trip/photos/save_geotags.h"

namespace velarion {
namespace {

// A position that an earlier drag left in the tag page would win when the photo is next opened.
void ReplaceDraggedPosition(const Workspace& workspace, const Photo& photo) {
  Photo stored = photo;
  // Cleared first, so that a position found after ReadTagPage can have come only from the tag
  // page.
  stored.position.reset();
  ReadTagPage(stored);
  if (!stored.position) return;
  stored.position = photo.position;
  UpdateTagPage(workspace, stored);
}

std::optional<FileFailure> SavePosition(const Workspace& workspace, const Photo& photo) {
  // A photo without a position counts as no failure.
  if (!photo.position) return std::nullopt;
  Geotag geotag{*photo.position};
  if (photo.has_capture_time) geotag.camera_time = photo.camera_time;
  if (auto failure = WriteBatchPhotoGeotag(photo.file, geotag)) return failure;
  try {
    ReplaceDraggedPosition(workspace, photo);
    return std::nullopt;
  } catch (const FileError& error) {
    // Turned into a result, as a failed geotag is, so that one bad tag page does not end the
    // batch.
    return FileFailure{error.file(), error.cause()};
  }
}

}  // namespace

std::filesystem::path WritePositioningPageFile(const Workspace& workspace) {
  const std::filesystem::path file = workspace.folders.program / "GMap_init_pos.html";
  EnsureFolder(file.parent_path());
  ReplaceFile(file, WritePositioningPage(workspace.service));
  return file;
}

bool ImportPhotosToPosition(Workspace& workspace, PhotoGrid& photos) {
  const std::vector<std::filesystem::path> files = ChoosePhotos(workspace);
  if (files.empty()) return false;
  const DateTime now = workspace.clock.LocalNow();
  photos = workspace.jobs.Run([&](Progress& progress) {
    // The job works on a copy: when reading a photo throws, the dialog's list stays as it was.
    PhotoGrid longer = photos;
    progress.Start(files.size());
    for (const std::filesystem::path& file : UnlistedFiles(photos, files)) {
      TakeProperties(longer.emplace_back(Photo{.file = file}), ReadPhotoExif(file), now);
      progress.Step();
    }
    return longer;
  });
  // True also when the chosen files were all listed already and nothing was added.
  return true;
}

void SavePickedPositions(Workspace& workspace, const PhotoGrid& photos) {
  const auto has_position = [](const Photo& photo) { return photo.position.has_value(); };
  if (std::ranges::none_of(photos, has_position) || !AskToSaveGeotags(workspace)) return;
  const std::vector<FileFailure> failures = workspace.jobs.Run([&](Progress& progress) {
    return ForEachFile(photos.size(), progress,
                       [&](size_t i) { return SavePosition(workspace, photos[i]); });
  });
  ReportSavedGeotags(workspace, failures);
}

}  // namespace velarion
