#pragma once

#include <filesystem>
#include <string>

#include "net/service_settings.h"
#include "pages/album/web_album_table.h"
#include "pages/page_paths.h"
#include "upload/account/logo_slots.h"

namespace velarion {

// Where and how a trip is published.
struct Publication {
  std::string user_id;
  std::string folder_name;  // the trip's folder, in the account's
  std::string headline;
  bool chinese = false;  // tells which of the two sites the pages link to
  LogoSlots logos;
  int logo_folder_count = 0;
  WebAlbumPhotoTable web_album_photos;
};

// The files that one run has written; the caller removes them. A track has only `map` and `blog`.
struct UploadCopyPaths {
  std::filesystem::path map;
  std::filesystem::path photo;
  std::filesystem::path blog;
  std::filesystem::path pda;
  std::filesystem::path short_pda;
};

// The address under which the trip's photos are published: "http://host//user//folder//".
std::string RemoteFolderUrl(const ServiceSettings& service, std::string_view user_id,
                            std::string_view folder_name);

// Where the main page carries the mark of the web-album step, counted from 1; 0 when its photos
// are its own, and for an empty path. Throws FileError.
int WebAlbumMode(const std::filesystem::path& main_page);

// Rewrites the pages for publication: those of the photo trip when there is a main page, else
// those of the track. The copies lie beside their sources, which are never changed. Throws a
// FileError that names the page or the copy, and then leaves no copy behind.
UploadCopyPaths MakeUploadPages(const PagePaths& pages, const ServiceSettings& service,
                                const Publication& publication);

}  // namespace velarion
