/*
 * Writes the photo album as one job: first the pages of each photo, then the frames that list
 * them, and last the index. The entries collected in the loop keep the order of the photo list.
 */
#include "trip/export/photo_album.h"

#include "base/file_replacement.h"
#include "base/text.h"
#include "pages/album/album_frames.h"
#include "pages/album/tag_page.h"
#include "trip/photos/comments.h"

namespace velarion {

std::filesystem::path WritePhotoAlbum(Workspace& workspace) {
  const PhotoGrid& photos = workspace.trip.photos;
  const TagPageContext context = TagPageContextOf(workspace);
  const std::filesystem::path folder = photos.front().file.parent_path();
  // Relative, so that the folder can be moved with its album.
  const auto address = [&](const std::filesystem::path& file) {
    return PercentEncode(file.lexically_proximate(folder / "tag").native(), "/");
  };

  return workspace.jobs.Run([&](Progress& progress) {
    progress.Start(photos.size());
    std::vector<AlbumEntry> entries;
    for (const Photo& photo : photos) {
      // Photos may lie in different folders, so the page's folder is ensured for each one before
      // its pages are written.
      EnsureOutputFolder(TagPagePath(photo.file).parent_path(), workspace.language);
      entries.push_back(
          {photo.photo_name, address(WriteAlbumPhotoPages(photo, context)), address(photo.file)});
      progress.Step();
    }
    for (const AlbumFrame& frame : AlbumFrames(entries))
      ReplaceFile(folder / frame.path, frame.text);
    return WriteAlbumIndex(folder, workspace.clock.LocalNow(), workspace.formats);
  });
}

}  // namespace velarion
