/*
 * Links the pages of a photo trip to copies of its photos in a web album. A table in the trip
 * carries the work: it is filled with the photo names of the main page, given addresses from a
 * feed, and then used to rewrite the main and photo pages. `LinkWebAlbum` does this in one go,
 * while the separate steps do the same with a feed file that the user picks. Edited pages are
 * written anew before they are read or linked, since a later rewrite would bring the local photos
 * back.
 */
#include "trip/pages/web_album_linking.h"

#include <algorithm>

#include "base/files.h"
#include "net/http.h"
#include "pages/album/album_links.h"
#include "pages/album/flickr_feed.h"
#include "trip/pages/page_writing.h"
#include "trip/pages/preview.h"
#include "upload/copies/upload_pages.h"

namespace velarion {
namespace {

constexpr std::string_view kPagePathKey = "HtmlPhotoPath";

// Collecting the names and replacing them have to use the same choice, or names with leading
// blanks would differ between the table and the page.
LeadingBlanks BlanksOf(const WebAlbumStepRequest& request) {
  return request.flickr_mode ? LeadingBlanks::kKept : LeadingBlanks::kRemoved;
}

void TellFetchFailed(Workspace& workspace) {
  workspace.prompts.Show(
      {workspace.language.FixedText("無法抓到資訊檔", "Cannot fetch the information file"),
       {},
       MessageKind::kWarning});
}

// A feed may be slow to come, so the window goes on while it is fetched.
std::optional<std::string> FetchFeed(Workspace& workspace, const std::string& address) {
  // A network failure becomes a message and an empty result, so callers need not tell the user
  // again. Other exceptions pass through.
  try {
    return workspace.jobs.Run([&](Progress& progress) {
      return Fetch({.address = address, .on_progress = ShowingProgress(progress)});
    });
  } catch (const NetworkError&) {
    TellFetchFailed(workspace);
    return std::nullopt;
  }
}

void Tell(Workspace& workspace, const LangKey& text) {
  workspace.prompts.Show({workspace.language.LangText(text), {}, MessageKind::kInformation});
}

std::string ReadPage(const std::filesystem::path& page) {
  try {
    return ReadFile(page);
  } catch (const FileError&) {
    // An unreadable page counts as empty text, from which no photos are collected.
    return {};
  }
}

// Rewrites the pages that exist; returns how many addresses were replaced. Throws FileError,
// and then has replaced none of them.
size_t PointPagesAtAlbum(const Trip& trip, LeadingBlanks blanks) {
  const std::filesystem::path& main_page = trip.pages.main_page;
  const std::filesystem::path& photo_page = trip.pages.photo_page;
  if (main_page.empty()) return 0;
  size_t replaced = 0;
  // Gives the new text of a page, or none when the page does not exist. Both calls share the
  // `replaced` counter.
  const auto linked = [&](const std::filesystem::path& page) {
    if (page.empty() || !FileExists(page)) return std::optional<std::string>();
    return std::optional(
        LinkAlbumPhotos(ReadFile(page), trip.web_album_photos, kWebAlbumMark, &replaced, blanks));
  };
  // Both texts are made before either file is written, so a page that cannot be read throws while
  // both are still as they were.
  const std::optional<std::string> main_text = linked(main_page);
  const std::optional<std::string> photo_text = linked(photo_page);
  // Leaves the files alone when nothing matched. Past this point at least one page has a text,
  // which the single-page branch below relies on.
  if (replaced == 0) return 0;
  if (main_text && photo_text) {
    ReplacePageFiles({{main_page, *main_text}, {photo_page, *photo_text}});
  } else {
    ReplacePageFiles(
        {main_text ? PageFile{main_page, *main_text} : PageFile{photo_page, *photo_text}});
  }
  return replaced;
}

// The photos of the main page, which is brought up to date first: pages that were out of date
// would be written anew after the links, and lose them. Nothing without a main page.
std::optional<WebAlbumPhotoTable> CollectedPhotos(Workspace& workspace, LeadingBlanks blanks) {
  RewriteEditedPages(workspace);
  const std::filesystem::path& main_page = workspace.trip.pages.main_page;
  if (main_page.empty()) return std::nullopt;
  // Appending an empty name ends the folder with a separator: `photos/trip.html` is stored as
  // `photos/`. `MatchFlickrFeedFile` starts its file dialog there.
  workspace.settings.WriteText("File", kPagePathKey, (main_page.parent_path() / "").string());
  return CollectPhotoNames(ReadPage(main_page), blanks);
}

}  // namespace

std::optional<std::vector<WebAlbum>> FetchWebAlbums(Workspace& workspace,
                                                    std::string_view account) {
  if (workspace.trip.pages.main_page.empty() || account.empty()) return std::nullopt;
  const std::optional<std::string> feed =
      FetchFeed(workspace, AlbumListAddress(workspace.service.picasa_address, account));
  if (!feed) return std::nullopt;
  std::optional<std::vector<WebAlbum>> albums = ReadAlbumList(*feed);
  // A feed that arrived but cannot be read as an album list gets the same message as a failed
  // fetch.
  if (!albums) TellFetchFailed(workspace);
  return albums;
}

void LinkWebAlbum(Workspace& workspace, std::string_view account, std::string_view album_id,
                  const std::function<void(std::string_view)>& status) {
  Trip& trip = workspace.trip;
  const Language& language = workspace.language;
  if (trip.pages.main_page.empty() || album_id.empty()) return;
  status(language.FixedText("下載相簿資訊中....", "Downloading the album information...."));
  const std::optional<std::string> feed = FetchFeed(
      workspace, AlbumPhotoFeedAddress(workspace.service.picasa_address, account, album_id));
  if (feed) {
    status(language.FixedText("相簿資訊檔下載成功....", "Album information downloaded...."));
    status(language.FixedText("分析相簿資訊檔且進行置換作業....",
                              "Matching the album's photos and replacing them...."));
    // Collected after the download, during which the window goes on, so that the table fits the
    // pages as they are now.
    std::optional<WebAlbumPhotoTable> table = CollectedPhotos(workspace, LeadingBlanks::kRemoved);
    if (!table) {
      // The refresh can leave the trip without a main page; the earlier table would then describe
      // photos that are gone.
      trip.web_album_photos.clear();
    } else if (!MatchAlbumPhotos(*feed, *table)) {
      TellFetchFailed(workspace);
    } else {
      // Stored even when the match is partial. The pages are rewritten just for a full match: if
      // seven of ten photos get an address, the table keeps them, the user is told that some are
      // missing, and the pages stay local.
      trip.web_album_photos = std::move(*table);
      if (IsFullyMatched(trip.web_album_photos)) {
        // The default request removes leading blanks, as the collecting above did.
        PointPagesAtWebAlbum(workspace, {});
      } else if (std::ranges::any_of(trip.web_album_photos, [](const auto& photo) {
                   return !photo.s288_www_url.empty();
                 })) {
        Tell(workspace,
             {"Google_Maps", "lang_90202", "Some Photos can't match, Please Check Photo info!!"});
      } else {
        Tell(workspace,
             {"Google_Maps", "lang_90203", "All Photos can't match, Please Check Photo info!!"});
      }
    }
  }
  // Empties the status text after a failed fetch as well as after each outcome of the matching.
  status({});
}

void CollectWebAlbumPhotos(Workspace& workspace, const WebAlbumStepRequest& request) {
  // The old table is replaced in either case, so addresses from an earlier album do not linger.
  workspace.trip.web_album_photos =
      CollectedPhotos(workspace, BlanksOf(request)).value_or(WebAlbumPhotoTable());
}

void MatchFlickrFeedFile(Workspace& workspace) {
  const std::optional<std::filesystem::path> file =
      workspace.prompts.ChooseFile({.filter = "Flicker photo info files|*.gne",
                                    .start = workspace.settings.ReadText("File", kPagePathKey)});
  // Cancelling the dialog leaves the table unchanged.
  if (file) MatchFlickrPhotos(ReadFile(*file), workspace.trip.web_album_photos);
}

void PointPagesAtWebAlbum(Workspace& workspace, const WebAlbumStepRequest& request) {
  // Has to come before the linking. It also clears the edited flag, so the `Preview` at the end
  // finds nothing to rewrite and opens the linked pages.
  RewriteEditedPages(workspace);
  Trip& trip = workspace.trip;
  // Zero stands for a missing main page as well as for a table without a fitting address; neither
  // marks the trip as linked.
  if (PointPagesAtAlbum(trip, BlanksOf(request)) == 0) {
    Tell(workspace, {"Google_Maps", "lang_90205", "N0 Combine"});
    return;
  }
  Tell(workspace, {"Google_Maps", "lang_90204", "Combine OK"});
  trip.web_album_linked = true;
  Preview(workspace);
}

void RelinkAlbumCopies(Workspace& workspace) {
  const Trip& trip = workspace.trip;
  if (trip.pages.main_page.empty()) return;
  // Uses the table as it stands, without fetching or matching again.
  ReplaceAlbumPhotoLinks(trip.pages.main_page.parent_path(), trip.web_album_photos);
}

}  // namespace velarion
