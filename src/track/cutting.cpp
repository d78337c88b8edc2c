/*
 * Deletes parts of a recorded track or straightens a stretch of it, and returns the bytes of the
 * new file. CutTrack decodes the file into points and finds those that the marks on the map mean.
 * Deleting then copies the records of the points that stay, while straightening overwrites
 * positions in a copy of the whole file. Points refer to their records by index, which links the
 * two views.
 */
#include "track/cutting.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "track/decoder.h"
#include "track/geodesy.h"
#include "track/record_cursor.h"
#include "track/track.h"
#include "track/track_file_record.h"

namespace velarion {
namespace {

using Points = std::vector<AcceptedPoint>;

// A little over the time that the decoder drops, and whole in the old layout's steps as well.
constexpr std::chrono::seconds kOpenerLead{32};

// Of equally near points the first wins, and with no written point the result is 0.
size_t NearestPoint(const Points& points, GeoPoint mark) {
  size_t nearest = 0;
  double least = std::numeric_limits<double>::infinity();
  for (size_t index = 0; index < points.size(); ++index) {
    const GeoPoint position = points[index].position.Exact();
    // The north-south part cannot exceed the whole distance, so a point too far off in latitude
    // alone needs no call of DistanceMeters.
    const double at_least = std::abs(position.latitude - mark.latitude) * kMetresPerDegree;
    if (points[index].not_written || at_least > least) continue;
    if (const double distance = DistanceMeters(position, mark); distance < least) {
      least = distance;
      nearest = index;
    }
  }
  return nearest;
}

// The points in which the logger stood still are one point to whoever looks at the map.
size_t EndOfStanding(const Points& points, size_t index) {
  while (index + 1 < points.size() && points[index + 1].standing) ++index;
  return index;
}

RowRange MarkedStretch(const Points& points, GeoPoint one_end, GeoPoint other_end) {
  // The marks may come in either order. With a braced list std::minmax returns values, not
  // references to the temporaries.
  const auto [first, last] =
      std::minmax({NearestPoint(points, one_end), NearestPoint(points, other_end)});
  return {first, EndOfStanding(points, last)};
}

std::vector<bool> DeletedPoints(const Points& points, const Cut& cut) {
  // Keeping a stretch starts with all points deleted and clears the marked ones; the other modes
  // start with none and set them.
  std::vector<bool> deleted(points.size(), cut.mode == CutMode::kKeepStretch);
  const auto mark = [&](RowRange stretch) {
    for (size_t index = stretch.first; index <= stretch.last; ++index) {
      deleted[index] = cut.mode != CutMode::kKeepStretch;
    }
  };
  if (cut.mode == CutMode::kDeleteCircle) {
    for (size_t index = 0; index < points.size(); ++index) {
      deleted[index] = DistanceMeters(points[index].position.Exact(), cut.marks[0]) <= cut.radius;
    }
  } else if (cut.mode == CutMode::kDeletePoints) {
    for (const GeoPoint& point : cut.marks) mark(MarkedStretch(points, point, point));
  } else {
    mark(MarkedStretch(points, cut.marks[0], cut.marks[1]));
  }
  return deleted;
}

// A point's own record, and those before it that the decoder passed over: they would turn into
// points if they stayed behind alone. The last point also has the rest of the file.
struct PointRecords {
  std::string_view before;
  std::string_view own;
};

// With points at records 4 and 9 in a file of 12 records, index 1 gives records 5 to 8 as `before`
// and 9 to 11 as `own`.
PointRecords RecordsOf(const TrackFile& file, const Points& points, size_t index) {
  const size_t first = index == 0 ? 0 : points[index - 1].record + 1;
  const size_t own = points[index].record;
  const size_t end = index + 1 == points.size() ? file.size() : own + 1;
  return {file.Records(first, own), file.Records(own, end)};
}

std::optional<std::string> WithoutPoints(const TrackFile& file, const Points& points,
                                         const std::vector<bool>& deleted) {
  std::string bytes(file.bytes().substr(0, kTrackBlockSize));
  bool any_shown = false;
  // True while the start of the present segment is deleted and no later point has been kept. When
  // it is false at a point after the first, `last_record` is set, and the reach test below relies
  // on that.
  bool segment_start_lost = deleted.front();
  std::optional<size_t> last_record;
  for (size_t index = 0; index < points.size(); ++index) {
    const AcceptedPoint& point = points[index];
    if (deleted[index]) {
      segment_start_lost |= point.tagged;
      continue;
    }
    const PointRecords records = RecordsOf(file, points, index);
    bytes += records.before;
    // The first point kept after a gap gets an opener record if its segment's start is gone or the
    // last kept point is out of reach. A tagged point gets none.
    if (index > 0 && deleted[index - 1] && !point.tagged &&
        (segment_start_lost ||
         !IsWithinReach(*ReadingAt(file, *last_record), *ReadingAt(file, point.record)))) {
      bytes += file[point.record].AsOpenerAt(point.utc - kOpenerLead);
    }
    bytes += records.own;
    any_shown |= !point.not_written;
    segment_start_lost = false;
    last_record = point.record;
  }
  // Points that are not written do not count: if only such remain, the result is empty.
  return any_shown ? std::optional(std::move(bytes)) : std::nullopt;
}

// The shorter way round, which may cross the date line.
GeoPoint Between(GeoPoint from, GeoPoint to, double part) {
  // From 179 to -179 the difference of -358 becomes 2, and at 0.75 of the way 180.5 becomes
  // -179.5.
  const double eastward = std::remainder(to.longitude - from.longitude, 360);
  return {std::lerp(from.latitude, to.latitude, part),
          std::remainder(from.longitude + eastward * part, 360)};
}

std::string Straightened(const TrackFile& file, const AcceptedPoint& from,
                         const AcceptedPoint& to) {
  std::string bytes(file.bytes());
  // At least one second, so that two points of the same time do not divide by zero. A reading 25
  // seconds into a span of 100 gets the part 0.25.
  const std::chrono::duration<double> span = std::max(to.utc - from.utc, std::chrono::seconds(1));
  for (size_t index = from.record + 1; index < to.record; ++index) {
    const std::optional<Reading> reading = ReadingAt(file, index);
    if (!reading) continue;
    const double part = std::clamp((reading->utc - from.utc) / span, 0.0, 1.0);
    const GeoPoint place = Between(from.position.Exact(), to.position.Exact(), part);
    // The header is block 0, so record `index` is block `index + 1`.
    bytes.replace((index + 1) * kTrackBlockSize, kTrackBlockSize,
                  file[index].MovedTo(LoggerPosition::Nearest(place)));
  }
  return bytes;
}

}  // namespace

// CutTrack indexes the marks without a check, so this must hold before it is called.
bool Cut::IsComplete() const {
  if (mode == CutMode::kDeletePoints) return !marks.empty();
  if (mode == CutMode::kDeleteCircle) return marks.size() == 1 && radius > 0;
  return marks.size() == 2;
}

std::optional<std::string> CutTrack(const TrackFile& file, const Cut& cut, Progress& progress) {
  const Points points = DecodeTrackFile(file, progress).points;
  if (cut.mode != CutMode::kStraightenStretch) {
    return WithoutPoints(file, points, DeletedPoints(points, cut));
  }
  const auto [first, last] =
      std::minmax({NearestPoint(points, cut.marks[0]), NearestPoint(points, cut.marks[1])});
  // Starting at the end of the standing leaves the records of that stop in place. With both marks
  // on one point there is nothing between to move, and the bytes come back unchanged.
  return Straightened(file, points[EndOfStanding(points, first)], points[last]);
}

}  // namespace velarion
