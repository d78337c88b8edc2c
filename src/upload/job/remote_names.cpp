#include "upload/job/remote_names.h"

#include <fmt/core.h>

namespace velarion {

RemotePageNames PageNamesOf(const Upload& upload) {
  const PagePaths& pages = upload.trip.pages;
  const std::string extension =
      (upload.trip.IsPhotoTrip() ? pages.main_page : pages.track_page).extension();
  const auto name = [&](const char* kind) { return upload.folder.name + kind + extension; };
  return {.map = name(""),
          .photo = name("photo"),
          .blog = name("blog"),
          .pda = name("pda"),
          .short_pda = name("pda1")};
}

std::string RemoteTrackName(const Upload& upload) { return upload.folder.name + ".txt"; }

std::string RemotePhotoName(size_t number, std::string_view ending) {
  return fmt::format("{}{}", number, ending);
}

std::filesystem::path ThumbnailSource(const Upload& upload) {
  if (!upload.entries.thumbnail.empty()) return upload.entries.thumbnail;
  if (upload.trip.photos.empty()) return {};
  return upload.trip.photos.front().copies.reduced;
}

std::string RemoteThumbnailName(const Upload& upload) {
  const std::filesystem::path source = ThumbnailSource(upload);
  return source.empty() ? "" : upload.folder.name + source.extension().string();
}

}  // namespace velarion
