/*
 * Runs a drag as two commands around the user's own moves of the marker. StartDrag has the page
 * loosen the marker and flags the photo; ConfirmDrag clicks CLOSEICON, reads the new place from
 * two page fields, and stores it in the list before any file is written.
 */
#include "trip/map/marker_drag.h"

#include <algorithm>

#include "photos/photo_list.h"
#include "trip/map/page_position.h"
#include "trip/photos/comments.h"
#include "trip/photos/save_geotags.h"

namespace velarion {
namespace {

// Stands in match_seconds from StartDrag until ConfirmDrag puts kUnmeasuredMatchSeconds there.
constexpr int kDraggingMatchSeconds = 1000;

}  // namespace

bool CanStartDrag(const Trip& trip, size_t row) {
  const Photo& photo = trip.photos.at(row);
  // The scan covers the whole list, so one loose marker blocks a start in every row.
  return photo.marker_index && photo.position_state == PositionState::kNormal &&
         std::ranges::none_of(trip.photos, &Photo::being_dragged);
}

bool CanConfirmDrag(const Trip& trip, size_t row) {
  const Photo& photo = trip.photos.at(row);
  return photo.being_dragged && photo.position_state != PositionState::kUnplaced;
}

void StartDrag(Workspace& workspace, size_t row) {
  Photo& photo = workspace.trip.photos.at(row);
  if (!photo.marker_index) return;
  workspace.view.ShowPage(MainPage::kMap);
  workspace.view.SetBridgeValue("MarkerNum", *photo.marker_index);
  workspace.view.ClickBridgeElement("DRAGICON");
  photo.being_dragged = true;
  photo.match_seconds = kDraggingMatchSeconds;
}

void ConfirmDrag(Workspace& workspace, size_t row) {
  Photo& photo = workspace.trip.photos.at(row);
  if (!photo.marker_index) return;
  TripView& view = workspace.view;
  view.SetBridgeValue("MarkerNum", *photo.marker_index);
  view.ClickBridgeElement("CLOSEICON");

  // The fields are empty when the marker was not moved.
  const std::string longitude = view.ReadBridgeValue("ADDX");
  const std::string latitude = view.ReadBridgeValue("ADDY");
  // Fields that do not parse leave the old position, which is then written out as the confirmed
  // one.
  if (const auto position = ParsePagePosition(latitude, longitude)) photo.position = position;
  photo.being_dragged = false;
  photo.dragged = true;
  photo.match_seconds = kUnmeasuredMatchSeconds;
  workspace.trip.photo_list_edited = true;

  const std::optional<FileFailure> failure = workspace.jobs.Run(
      [&](Progress&) { return WriteGeotag(photo, GeotagTargets::kCopiesAndPhoto); });
  if (failure) ReportSavedGeotags(workspace, {&*failure, 1});
  // Reached after a failed geotag too, so the tag page still gets the position.
  UpdateTagPage(workspace, photo);
}

}  // namespace velarion
