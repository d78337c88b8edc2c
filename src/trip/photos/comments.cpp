/*
 * Keeps the comments in the photo list and those in the tag pages on disk in step. Saving goes to
 * the page first and to the list second, while ReadTagPages goes the other way, from disk into the
 * list. An edited comment is cleaned, saved, and then passed on to the track point.
 */
#include "trip/photos/comments.h"

#include <utility>

#include "base/files.h"
#include "pages/album/tag_page_reader.h"
#include "pages/comment_cleaner.h"

namespace velarion {

TagPageContext TagPageContextOf(const Workspace& workspace) {
  return {.language = workspace.language,
          .formats = workspace.formats,
          .zone_label = TimeZoneTable()[workspace.options.photo_zone_row].Label(),
          .camera_offset = workspace.camera_offset,
          .aerial_map_address = workspace.service.aerial_map_address};
}

void SaveComment(Workspace& workspace, size_t row, std::string description) {
  Photo& listed = workspace.trip.photos.at(row);
  // The work is done on a copy, so an exception from the folder or the page leaves the listed
  // photo untouched.
  Photo photo = listed;
  photo.description = std::move(description);
  EnsureOutputFolder(TagPagePath(photo.file).parent_path(), workspace.language);
  WriteAlbumPhotoPages(photo, TagPageContextOf(workspace));
  listed = std::move(photo);
  workspace.trip.photo_list_edited = true;
  workspace.status = {StatusKind::kGenerated};
  ClearStatusBar(workspace);
}

void SaveEditedComment(Workspace& workspace, size_t row, std::string_view captured) {
  const PlayerHosts hosts{.applet_host = workspace.service.applet_host_address};
  SaveComment(workspace, row, CleanEditedComment(captured, hosts));
  const Photo& photo = workspace.trip.photos[row];
  std::optional<OpenTrack>& track = workspace.trip.track;
  // With an empty comment the point keeps the text it had.
  if (workspace.options.several_photos_per_point || !track || !photo.point_row ||
      photo.description.empty()) {
    return;
  }
  track->photo_links[*photo.point_row].description = photo.description;
}

void UpdateTagPage(const Workspace& workspace, const Photo& photo) {
  if (FileExists(TagPagePath(photo.file))) WriteAlbumPhotoPages(photo, TagPageContextOf(workspace));
}

void ReadTagPages(Workspace& workspace) {
  workspace.trip.photos = workspace.jobs.Run([&](Progress&) {
    PhotoGrid photos = workspace.trip.photos;
    // Each step changes only the photo at its own index, so the steps need no lock. The list is
    // replaced once all are done.
    ParallelFor(photos.size(), [&](size_t i) { ReadTagPage(photos[i]); });
    return photos;
  });
}

}  // namespace velarion
