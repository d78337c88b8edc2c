/*
 * Packs the KML, two copies of each usable photo and, on request, the album into one archive in
 * memory. PackedPhoto derives every path from the photo's number, and the same methods name the
 * archived files and the links to them, so the two agree. KmzArchive first collects photos,
 * placemarks and files in one pass, and then makes the KML and the album from what it collected.
 */
#include "export/kmz.h"

#include <vector>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "export/kml.h"
#include "export/zip_archive.h"
#include "pages/album/album_frames.h"
#include "pages/album/tag_page.h"
#include "pages/caption_escaping.h"
#include "pages/typed_text.h"

namespace velarion {
namespace {

// A photo goes by its number: Google Earth finds no file whose name needs encoding.
struct PackedPhoto {
  // A reference, so the photo must outlive this object; KmzArchive's photos stay in the caller's
  // grid.
  const Photo& photo;
  size_t number;

  std::string picture() const { return fmt::format("files/{}.jpg", number); }
  std::string icon() const { return fmt::format("files/S-{}.jpg", number); }
  std::string tag_page() const { return fmt::format("{}.htm", number); }
};

// The photo must have a position, which is dereferenced here. Links are relative to doc.kml at the
// root of the archive.
PhotoPlacemark PlacemarkOf(const PackedPhoto& packed, const RegionalFormats& formats) {
  const Photo& photo = packed.photo;
  return {.name = photo.photo_name,
          .position = *photo.position,
          .icon = packed.icon(),
          .description = fmt::format("<img src=\"{}\"><br>{}<br>{}", packed.picture(),
                                     formats.DateAndTime(photo.camera_time),
                                     TypedTextBlock(CaptionEscaping(photo.description)))};
}

void AddAlbum(std::vector<ArchivedFile>& entries, const std::vector<PackedPhoto>& photos,
              const std::filesystem::path& index) {
  std::vector<AlbumEntry> album;
  for (const PackedPhoto& packed : photos) {
    const std::filesystem::path& file = packed.photo.file;
    // Tag pages lie in the folder tag, so the link climbs one level, as in ../files/3.jpg. It
    // replaces the address of the photo's own file in the page's text.
    const std::string picture = "../" + packed.picture();
    entries.push_back({"tag/" + packed.tag_page(),
                       ReplaceAll(ReadFile(TagPagePath(file)), PathAddress(file), picture)});
    album.push_back({packed.photo.photo_name, packed.tag_page(), picture});
  }
  entries.push_back({index.filename(), ReadFile(index)});
  for (const AlbumFrame& frame : AlbumFrames(album)) entries.push_back({frame.path, frame.text});
}

}  // namespace

std::string KmzArchive(const ExportedTrack& track, const PhotoGrid& photos,
                       const std::filesystem::path& album_index, const RegionalFormats& formats) {
  // The entry is added empty to hold the first place; its bytes follow once all placemarks are
  // known.
  std::vector<ArchivedFile> entries = {{.name = "doc.kml"}};  // readers take the first entry
  std::vector<PackedPhoto> packed;
  std::vector<PhotoPlacemark> placemarks;
  for (const Photo& photo : photos) {
    if (!photo.position || !photo.copies) continue;
    // Photos that were skipped leave no gap: if the second of three is skipped, the third gets
    // number 2.
    packed.push_back({photo, packed.size() + 1});
    placemarks.push_back(PlacemarkOf(packed.back(), formats));
    entries.push_back({packed.back().picture(), ReadFile(photo.copies->reduced)});
    entries.push_back({packed.back().icon(), ReadFile(photo.copies->small)});
  }
  entries.front().bytes = KmlDocument(track, placemarks);
  if (!album_index.empty()) AddAlbum(entries, packed, album_index);
  return ZipArchive(entries);
}

}  // namespace velarion
