#include "upload/copies/upload_pages.h"

#include <algorithm>
#include <vector>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "pages/album/album_links.h"
#include "pages/escaping.h"
#include "pages/page_rewriter.h"
#include "upload/copies/copy_rules.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopyTitleMark = "-picasa";

struct Copy {
  std::string_view name;
  fs::path UploadCopyPaths::*path;
  std::string text;
};

std::vector<Copy> PhotoTripCopies(const PagePaths& pages, const CopyValues& values,
                                  const WebAlbumPhotoTable& album) {
  const auto rewrite = [&](const fs::path& page, CopyKind kind) {
    const std::string text = RewriteForUpload(ReadFile(page), kind, values);
    // The web-album step has linked the main and photo pages; the others are written afresh.
    const bool needs_links = values.web_album && kind != CopyKind::kMap;
    return needs_links ? LinkAlbumPhotos(text, album, kCopyTitleMark) : text;
  };
  const std::string pda = rewrite(pages.pda_page, CopyKind::kPda);
  return {{"tmp.html", &UploadCopyPaths::map, rewrite(pages.main_page, CopyKind::kMap)},
          {"photo.html", &UploadCopyPaths::photo, rewrite(pages.photo_page, CopyKind::kMap)},
          {"blog.html", &UploadCopyPaths::blog, rewrite(pages.blog_page, CopyKind::kBlog)},
          {"pda.html", &UploadCopyPaths::pda, pda},
          {"spda.html", &UploadCopyPaths::short_pda, ShortPdaCopy(pda)}};
}

std::vector<Copy> TrackCopies(const PagePaths& pages, const CopyValues& values) {
  return {{"tmp.html", &UploadCopyPaths::map,
           RewriteForUpload(ReadFile(pages.track_page), CopyKind::kTrackMap, values)},
          {"blog.html", &UploadCopyPaths::blog,
           RewriteForUpload(ReadFile(pages.path_blog_page), CopyKind::kPathBlog, values)}};
}

// A trip may be named like a copy. That may be an earlier one, which its photo page gives away.
fs::path FolderForCopies(const fs::path& page, const std::vector<Copy>& copies) {
  const fs::path folder = page.parent_path();
  const bool clashes = std::ranges::any_of(copies, [&](const Copy& copy) {
    const std::string trip = fs::path(copy.name).stem();
    return IsSameFile(folder / copy.name, page) || FileExists(folder / (trip + "_photo.html"));
  });
  if (!clashes) return folder;
  EnsureFolder(folder / "upload");
  return folder / "upload";
}

UploadCopyPaths WriteAll(const fs::path& folder, const std::vector<Copy>& copies) {
  UploadCopyPaths paths;
  try {
    for (const Copy& copy : copies) {
      ReplaceFile(folder / copy.name, copy.text);
      paths.*copy.path = folder / copy.name;
    }
  } catch (const FileError&) {
    for (const Copy& copy : copies) RemoveFile(paths.*copy.path);
    throw;
  }
  return paths;
}

}  // namespace

int WebAlbumMode(const fs::path& main_page) {
  constexpr size_t kLastPosition = 500;  // the mark counts only in the title
  if (main_page.empty()) return 0;
  const std::string mark = HtmlText(main_page.stem().string()).append(kWebAlbumMark);
  const size_t at = PageAsText(ReadFile(main_page)).find(mark);
  return at < kLastPosition ? static_cast<int>(at) + 1 : 0;
}

UploadCopyPaths MakeUploadPages(const PagePaths& pages, const ServiceSettings& service,
                                const Publication& publication) {
  const bool photo_trip = !pages.main_page.empty();
  const CopyValues values(service, publication, WebAlbumMode(pages.main_page) != 0);
  const std::vector<Copy> copies =
      photo_trip ? PhotoTripCopies(pages, values, publication.web_album_photos)
                 : TrackCopies(pages, values);
  return WriteAll(FolderForCopies(photo_trip ? pages.main_page : pages.track_page, copies), copies);
}

void ReplaceAlbumPhotoLinks(const fs::path& folder, const WebAlbumPhotoTable& table) {
  for (const std::string_view name : {"blog.html", "pda.html", "spda.html"}) {
    try {
      ReplaceFile(folder / name, LinkAlbumPhotos(ReadFile(folder / name), table, kCopyTitleMark));
    } catch (const FileError&) {
      continue;
    }
  }
}

}  // namespace velarion
