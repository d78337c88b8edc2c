#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "base/date_time.h"
#include "pages/album/web_album_table.h"
#include "pages/page_paths.h"
#include "pages/photo_table.h"
#include "photos/photo.h"
#include "photos/photo_link.h"
#include "track/track.h"
#include "trip/tracks/track_views.h"

namespace velarion {

struct DecodedTrack;

struct OpenTrack {
  std::filesystem::path file;
  TrackGrid points;
  TrackStatistics statistics;
  std::chrono::seconds time_shift{0};  // the shown time minus UTC

  // Every point before the thinning; null unless `file` is a logger file.
  std::shared_ptr<const DecodedTrack> decoded;
  bool has_old_layout = false;  // such a logger takes no settings

  std::filesystem::path text_file;
  std::filesystem::path upload_text_file;

  PhotoLinks photo_links;
};

// The start and end that the window shows for the trip.
struct Period {
  DateTime start;
  DateTime end;
};

// What the user has open. Commands change it, on the UI thread; the window only shows it.
struct Trip {
  std::optional<OpenTrack> track;
  std::optional<Period> period;

  PhotoGrid photos;
  std::filesystem::path photo_folder;  // the one whose camera time offset is in force
  bool photo_list_edited = false;      // by hand, since the pages were written
  std::set<size_t> photo_keep_points;  // the rows of the whole track that the last match chose
  bool no_photo_matched = false;       // so there is nothing to preview, cut, export or upload
  bool geotags_saved = false;
  bool photos_only = false;  // `track` is made up from the photos' own positions

  TrackViews views;                // the track-only layout's lists of `track`
  bool row_map_in_front = false;   // of the track-only layout: the page of one row of a list
  std::filesystem::path row_page;  // that page, in the program folder

  PagePaths pages;
  PhotoTable photo_table;
  bool pages_shown = false;  // so they can be previewed and uploaded
  WebAlbumPhotoTable web_album_photos;
  bool web_album_linked = false;
};

// The points of the open track; none without a track that has points.
inline const TrackGrid* TrackPointsOf(const Trip& trip) {
  return trip.track && !trip.track->points.empty() ? &trip.track->points : nullptr;
}

}  // namespace velarion
