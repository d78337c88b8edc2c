/*
 * Keeps track of which photo is current, which one is shown alone and which track point is chosen,
 * while the lists behind them change. Rows are checked against the present list whenever they are
 * read.
 */
#include "app/context/photo_selection.h"

#include <algorithm>

#include "photos/photo_list.h"
#include "trip/map/map_bridge.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/workspace.h"

namespace velarion {

// A stored row past the end means the last photo: row 9 in a list cut down to 4 gives 3. An empty
// list has no current row.
std::optional<size_t> PhotoSelection::current_row() const {
  const PhotoGrid& photos = workspace_.trip.photos;
  if (!current_row_ || photos.empty()) return std::nullopt;
  return std::min(*current_row_, photos.size() - 1);
}

// The photo is remembered by its file, so it is found again after rows have moved.
std::optional<size_t> PhotoSelection::shown_row() const {
  if (shown_file_.empty()) return std::nullopt;
  return FindPhoto(workspace_.trip.photos, shown_file_);
}

void PhotoSelection::Select(size_t row) {
  if (row >= workspace_.trip.photos.size()) return;
  current_row_ = row;
  ShowPhotoOnMap(workspace_, row);
}

// Returns whether the photo is shown alone; if not, the trip's page opens instead. The row must be
// valid, since at() throws where Select just returns.
bool PhotoSelection::Show(size_t row) {
  Select(row);
  if (!workspace_.options.one_photo_on_map) {
    OpenTripPage();
    return false;
  }
  shown_file_ = workspace_.trip.photos.at(row).file;
  shown.Notify();
  return true;
}

void PhotoSelection::FollowList() {
  const auto& track = workspace_.trip.track;
  current_row_ = current_row();
  if (!shown_row()) ShowNone();
  // An empty point_row compares as less than any size, so only a row past the end is reset here.
  if (!track || point_row >= track->points.size()) point_row.reset();
}

// Opens the main page if there is one, otherwise writes the pages from the track; with neither,
// nothing happens.
void PhotoSelection::OpenTripPage() {
  const std::filesystem::path page = workspace_.trip.pages.main_page;
  if (!page.empty()) {
    workspace_.view.ShowWaitDialog();
    workspace_.launcher.OpenFile(page);
  } else if (workspace_.trip.track) {
    WritePhotoTripPages(workspace_);
  }
}

}  // namespace velarion
