#include "trip/photos/photos_only.h"

#include <algorithm>

#include "photos/photo_list.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/tracks/load_track.h"
#include "trip/tracks/open_track_file.h"
#include "trip/workspace.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

// A point for every photo; empty when none has a position. With no track to go by, it does not
// matter that an earlier one left a photo unplaced.
TrackGrid PointsThrough(PhotoGrid photos) {
  for (Photo& photo : photos) photo.position_state = PositionState::kNormal;
  FillMissingPhotoPositions(photos);

  TrackGrid points;
  for (const Photo& photo : photos) {
    if (photo.position) points.push_back({.utc = photo.camera_time, .position = *photo.position});
  }
  return points;
}

OpenTrack WriteMadeUpTrack(const Workspace& workspace, TrackGrid points) {
  const std::filesystem::path& folder = workspace.folders.program;
  OpenTrack track{.file = folder / "NoTrack.pvx",  // it only names the pages
                  .points = std::move(points),
                  .text_file = folder / "NoTrack.txt",
                  .upload_text_file = folder / "NoTrackup.txt"};
  WriteTrackTexts(track, track.points, workspace.formats);
  track.points.front().break_point = true;  // for the pages; the text carries no tags
  return track;
}

void TiePhotosToPoints(PhotoGrid& photos, const TrackGrid& points) {
  for (size_t row = 0; row < photos.size(); ++row) {
    photos[row].position = points[row].position;
    photos[row].point_row = row;
    photos[row].match_seconds = kUnmeasuredMatchSeconds;
  }
  NumberMarkers(photos);
}

}  // namespace

void MakePhotosOnlyTrip(Workspace& workspace, bool quiet) {
  Trip& trip = workspace.trip;
  TrackGrid points = PointsThrough(trip.photos);
  if (points.empty()) return;

  OpenTrack track = WriteMadeUpTrack(workspace, std::move(points));
  if (!trip.photos_only) ClearTrack(workspace);
  TiePhotosToPoints(trip.photos, track.points);
  const auto [first, last] = std::ranges::minmax_element(track.points, {}, &TrackPoint::utc);
  trip.period = Period{first->utc, last->utc};
  trip.track = std::move(track);
  trip.photos_only = true;
  trip.photo_list_edited = false;
  trip.no_photo_matched = false;
  trip.web_album_linked = false;
  RemoveResumeRecords(workspace.folders.program);
  WritePhotoTripPages(workspace, {.quiet = quiet});
}

}  // namespace velarion
