#include "trip/photos/photo_time_zone.h"

#include "trip/tracks/load_track.h"

namespace velarion {

void ChoosePhotoTimeZone(Workspace& workspace, int row) {
  workspace.options.photo_zone_row = row;
  if (auto& track = workspace.trip.track) track->time_shift = TimeShift(workspace, track->points);
}

void UsePhotoTimeZone(Workspace& workspace, bool use) {
  workspace.options.use_photo_time_zone = use;
  auto& track = workspace.trip.track;
  if (!track || track->points.empty()) return;
  track->time_shift = TimeShift(workspace, track->points);
  workspace.trip.period = {track->points.front().utc + track->time_shift,
                           track->points.back().utc + track->time_shift};
}

}  // namespace velarion
