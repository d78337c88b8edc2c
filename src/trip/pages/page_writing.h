#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "pages/page_context.h"
#include "pages/photopage/photo_trip_pages.h"
#include "trip/workspace.h"

// What the page commands share.
namespace velarion {

// It refers to the workspace. Its zone is the one in which the open track's times are shown.
PageContext PageContextOf(const Workspace& workspace);

// It refers to `track`.
PageTrack PageTrackOf(const OpenTrack& track);
// With the times of the track-only layout's lists. The trip has a track.
PageTrack PageTrackOf(const Trip& trip);

// What a track's pages are named after: its file name without the extension.
std::string PageBaseName(const OpenTrack& track);

// The two pages of the open track, in the folder of the track pages. The trip has a track.
struct TrackPathFiles {
  std::string title;  // "<track>_path"
  std::filesystem::path small_page;
  std::filesystem::path full_page;
};
TrackPathFiles TrackPathFilesOf(const Workspace& workspace);

// Makes `page` the track's small page in `trip.pages`, and deletes the file of the one before,
// which may be another page.
void SetTrackSmallPage(Trip& trip, const std::filesystem::path& page);

// The open trip, titled after its track and `suffix`; none without a track or a positioned photo.
// It refers to the workspace.
std::optional<PhotoTrip> PhotoTripOf(const Workspace& workspace, std::string_view suffix = {});

struct PageFile {
  std::filesystem::path file;
  std::string_view text;
};

// Replaces all the pages or, when one cannot be written, none. Throws FileError.
void ReplacePageFiles(std::initializer_list<PageFile> pages);

// Sends the map browser to a page that was just written, and runs the wait box.
void ShowWrittenPage(Workspace& workspace, const std::filesystem::path& page);

}  // namespace velarion
