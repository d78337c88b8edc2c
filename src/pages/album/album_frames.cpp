/*
 * Renders the list frame and the thumbnail frame from one set of photo rows and returns them as
 * text, while the index page goes straight to disk.
 */
#include "pages/album/album_frames.h"

#include "base/file_replacement.h"
#include "pages/escaping.h"
#include "pages/page_template.h"

namespace velarion {

std::array<AlbumFrame, 2> AlbumFrames(std::span<const AlbumEntry> entries) {
  TemplateValue::Rows photos;
  for (const AlbumEntry& entry : entries) {
    // Only the name is still plain text here; escaping the two addresses as well would encode them
    // twice.
    photos.push_back(
        {{"name", HtmlText(entry.name)}, {"page", entry.tag_page}, {"picture", entry.picture}});
  }
  // The flag alone tells the frames apart, so both hold the same photos in the same order.
  const auto frame = [&](bool thumbnails) {
    return RenderTemplate("album/album_frame.mustache",
                          {{"photos", photos}, {"thumbnails", thumbnails}});
  };
  return {AlbumFrame{"tag/photoList.htm", frame(false)}, {"tag/photoAlbum.htm", frame(true)}};
}

std::filesystem::path WriteAlbumIndex(const std::filesystem::path& photo_folder, DateTime now,
                                      const RegionalFormats& formats) {
  std::filesystem::path index = photo_folder / "index.htm";
  ReplaceFile(index,
              RenderTemplate("album/album_index.mustache", {{"now", formats.DateAndTime(now)}}));
  return index;
}

}  // namespace velarion
