/*
 * Builds track rows and photos directly in a workspace, without decoding or matching anything.
 * Rows and photos take their times from the same clock of one point every 10 seconds, so a photo
 * staged on a point agrees with it in time and place. A track has to be staged before a photo that
 * names one of its points.
 */
#include "support/staged_trip.h"

#include "support/jpeg_builder.h"

namespace velarion {
namespace {

DateTime TimeOfPoint(size_t point) {
  return *MakeDateTime({2024, 5, 1, 8, 0, 0}) + std::chrono::seconds(10 * point);
}

}  // namespace

// The values come from the index alone; `distance` is not measured from the positions. Steps of
// 1/1024 degree are exact in binary.
TrackGrid StagedPoints(size_t count, GeoPoint start) {
  TrackGrid points;
  for (size_t i = 0; i < count; ++i) {
    points.push_back({.utc = TimeOfPoint(i),
                      .position = {start.latitude + i / 1024.0, start.longitude + i / 1024.0},
                      .altitude = 100.0 + i,
                      .speed = 10.0 + i,
                      .break_point = i == 0,
                      .distance = static_cast<int>(150 * i)});
  }
  return points;
}

// `stay` + 3 and `second_segment` must be below `count`, as the rows are not checked. Distances
// and speeds stay as staged, even during the stay.
TrackGrid PointsWithAStay(size_t count, size_t stay, size_t second_segment) {
  TrackGrid points = StagedPoints(count);
  const size_t last = stay + 3;
  for (size_t row = stay + 1; row <= last; ++row) {
    points[row].position = points[stay].position;
    points[row].utc = points[row - 1].utc + std::chrono::minutes(30);
  }
  for (size_t row = last + 1; row < points.size(); ++row) {
    // Multiplies by the whole row number: with `stay` = 2, `last` is 5, so row 6 comes 60 seconds
    // after it and row 7 comes 70.
    points[row].utc = points[last].utc + std::chrono::seconds(10) * row;
  }
  points[second_segment].break_point = true;
  return points;
}

void StageTrack(TestWorkspace& test, TrackGrid points, const std::string& name) {
  OpenTrack& track = test.workspace.trip.track.emplace();
  track.file = test.folder / name;
  // Read before the move below empties `points`.
  track.statistics.distance_total = points.empty() ? 0 : points.back().distance;
  track.points = std::move(points);
}

Photo& StagePhoto(TestWorkspace& test, const std::string& name, std::optional<size_t> point,
                  PixelSize size) {
  Trip& trip = test.workspace.trip;
  Photo& photo = trip.photos.emplace_back();
  photo.file = test.folder.Write("photos/" + name, MakeJpeg({.size = size}));
  photo.photo_name = name;
  photo.camera_time = TimeOfPoint(point.value_or(0));
  photo.size = size;
  photo.point_row = point;
  if (point) {
    // at() throws for a row that the track does not have.
    photo.position = trip.track->points.at(*point).position;
  } else {
    photo.position_state = PositionState::kUnplaced;
  }
  return photo;
}

}  // namespace velarion
