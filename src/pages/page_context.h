#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <string>

#include "base/date_time.h"
#include "base/edition.h"
#include "base/language.h"
#include "base/pixel_size.h"
#include "base/regional_formats.h"
#include "net/service_settings.h"
#include "track/track.h"

// A map page is four texts, one after the other, each from a function without side effects:
//   the head       which leaves initialize() open                    map_page_head.h
//   the markers    statements inside it                              path_markers.h, photo_script.h
//   the script     which closes it, and holds the track and replay   replay_script.h
//   the body       from "</head>" on                                 page_body.h
namespace velarion {

// The map of a page that is sized by the program's screen: that less the track group.
constexpr PixelSize MapSizeOnScreen(PixelSize screen) {
  return {screen.width - 399, screen.height - 160};
}

// What every writer may need to know of the program. Made for one run of a page command.
struct PageContext {
  const ServiceSettings& service;
  const Language& language;
  const RegionalFormats& formats;
  LayoutMode layout = LayoutMode::kPhotos;
  PixelSize screen;
  std::string zone_label;  // of the photo time zone

  // Where the pages' own pictures lie, and where their links lead. Both are a WebAddress.
  std::string PictureBase() const;
  std::string SiteAddress() const;

  PixelSize ScreenMapSize() const { return MapSizeOnScreen(screen); }
};

// The map of a page that is sized by the map browser which shows it: that less a margin.
constexpr PixelSize MapSizeInBrowser(PixelSize map_browser) {
  return {map_browser.width - 45, map_browser.height - 60};
}

// The track that a page shows.
struct PageTrack {
  const TrackGrid& points;
  std::chrono::seconds time_shift{0};  // the shown time minus UTC
  int distance = 0;                    // metres
  // Each row's time as the track-only layout's lists show it; empty in the other layouts.
  std::span<const std::string> listed_times = {};

  DateTime ShownTime(size_t row) const { return points[row].utc + time_shift; }
};

}  // namespace velarion
