#pragma once

#include <filesystem>

#include "pages/page_paths.h"
#include "upload/copies/publication.h"

namespace velarion {

// The files that one run has written; the caller removes them. A track has only `map` and `blog`.
struct UploadCopyPaths {
  std::filesystem::path map;
  std::filesystem::path photo;
  std::filesystem::path blog;
  std::filesystem::path pda;
  std::filesystem::path short_pda;
};

// Where the main page carries the mark of the web-album step, counted from 1; 0 when its photos
// are its own, and for an empty path. Throws FileError.
int WebAlbumMode(const std::filesystem::path& main_page);

// Rewrites the pages for publication: those of the photo trip when there is a main page, else
// those of the track. The copies lie beside their sources, which are never changed. Throws a
// FileError that names the page or the copy, and then leaves no copy behind.
UploadCopyPaths MakeUploadPages(const PagePaths& pages, const ServiceSettings& service,
                                const Publication& publication);

// Gives the blog and PDA copies in `folder` the web album's addresses, as MakeUploadPages does for
// a linked trip. A copy that cannot be read or replaced is passed over.
void ReplaceAlbumPhotoLinks(const std::filesystem::path& folder, const WebAlbumPhotoTable& table);

}  // namespace velarion
