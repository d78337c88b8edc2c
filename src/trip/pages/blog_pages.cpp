/*
 * Renders pages to files and records in trip.pages where they lie. Each writer clears its path
 * first and sets it from WritePage's result, so an Error on the way leaves the path empty.
 * WritePagesForUpload looks at main_page to pick between the photo trip's pages and the track's.
 */
#include "trip/pages/blog_pages.h"

#include "base/file_replacement.h"
#include "pages/album/blog_pages.h"
#include "pages/playback/photo_slides.h"
#include "trip/pages/data_view_pages.h"
#include "trip/pages/page_writing.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// `render` makes the page's text from the context, off the UI thread.
template <typename Render>
fs::path WritePage(Workspace& workspace, const fs::path& folder, const std::string& title,
                   const Render& render) {
  EnsureOutputFolder(folder, workspace.language);
  fs::path page = folder / (title + ".html");
  const PageContext context = PageContextOf(workspace);
  // The text is rendered before ReplaceFile is entered, so a failure while rendering leaves an
  // existing file alone. The context is built before the job starts.
  workspace.jobs.Run([&](Progress&) { ReplaceFile(page, render(context)); });
  return page;
}

}  // namespace

void WriteBlogPage(Workspace& workspace) {
  Trip& trip = workspace.trip;
  trip.pages.blog_page.clear();
  const std::optional<PhotoTrip> photo_trip = PhotoTripOf(workspace, "_blog");
  if (!photo_trip) return;

  // Declared outside the lambda, since its photo table is needed after the text has been written.
  BlogPage page;
  trip.pages.blog_page = WritePage(workspace, workspace.folders.photo_pages(), photo_trip->title,
                                   [&](const PageContext& context) {
                                     page = RenderBlogPage(context, *photo_trip);
                                     return page.text;
                                   });
  // Not reached when WritePage throws, so the trip then keeps its former photo table.
  trip.photo_table = std::move(page.photo_table);
}

void WritePdaPage(Workspace& workspace) {
  fs::path& path = workspace.trip.pages.pda_page;
  path.clear();
  const std::optional<PhotoTrip> photo_trip = PhotoTripOf(workspace, "_pda");
  if (!photo_trip) return;

  path = WritePage(workspace, workspace.folders.photo_pages(), photo_trip->title,
                   [&](const PageContext& context) { return RenderPdaPage(context, *photo_trip); });
}

void WritePathBlogPage(Workspace& workspace) {
  Trip& trip = workspace.trip;
  trip.pages.path_blog_page.clear();
  if (!trip.track) return;

  // A base name of "walk" gives walk_path_blog.html.
  const std::string title = PageBaseName(*trip.track) + "_path_blog";
  const PageTrack track = PageTrackOf(trip);
  // In other layouts the page gets an empty stop list.
  const bool stops_listed = workspace.edition.layout_mode == LayoutMode::kTrackOnly;
  trip.pages.path_blog_page =
      WritePage(workspace, workspace.folders.track_pages(), title, [&](const PageContext& context) {
        // The page replays the whole track, so it holds at the stops of the whole track.
        const std::vector<Stop> stops =
            stops_listed ? TrackViewListsOf(workspace, std::nullopt).stops : std::vector<Stop>();
        return RenderPathBlogPage(
            context, HeadOfTrack(title, track, trip.photos, trip.photo_list_edited), track,
            MakeSlideTable(context, trip.photos), stops, workspace.personal_logos);
      });
}

void WritePagesForUpload(Workspace& workspace) {
  // None of these is left from an earlier upload, also when writing one of them fails.
  PagePaths& pages = workspace.trip.pages;
  // The writers clear their own paths too, but an Error in WriteBlogPage would keep WritePdaPage
  // from being reached.
  for (fs::path* page : {&pages.blog_page, &pages.pda_page, &pages.path_blog_page}) page->clear();
  if (pages.main_page.empty()) {
    WritePathBlogPage(workspace);
  } else {
    WriteBlogPage(workspace);
    WritePdaPage(workspace);
  }
}

}  // namespace velarion
