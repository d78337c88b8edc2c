/*
 * Finds where a track stood, in two ways. FindStops lets ScanFrom add up steps from a row until
 * they exceed the distance, while FindStays looks for neighbouring rows with the same position and
 * a long gap between them. Both expect `rows.last` to be an existing row.
 */
#include "track/stops.h"

#include "track/data_views.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

struct Scan {
  size_t last_row;  // whose step was looked at
  bool is_stop;
};

// Adds up the steps from `first` on for as long as they stay within the distance.
Scan ScanFrom(const TrackGrid& points, size_t first, const StopLimits& limits) {
  // Fractions are dropped from each step, so steps of less than a metre add nothing.
  const auto whole_metres = [&](size_t row) { return static_cast<long>(StepMeters(points, row)); };
  Scan scan = {first, false};
  std::chrono::seconds time = StepTime(points, first);
  for (long distance = whole_metres(first); distance < limits.distance;) {
    const size_t row = scan.last_row + 1;
    // A stop found by now ends at most one row further on, which still exists.
    if (row + 2 >= points.size()) return {row, scan.is_stop};
    if (points[row].break_point) break;
    scan.last_row = row;
    time += StepTime(points, row);
    distance += whole_metres(row);
    // Once set, this stays set: the step that later exceeds the distance ends the stretch, not the
    // stop. With limits of 100 m and 300 s, two steps of 40 m and 200 s each make a stop.
    if (distance <= limits.distance && time > limits.time) scan.is_stop = true;
  }
  return scan;
}

Stop StopOf(const TrackGrid& points, RowRange rows) { return {rows, TimeBetween(points, rows)}; }

}  // namespace

StopKind Stop::kind() const {
  if (time > 2h) return StopKind::kLong;
  return time > 20min ? StopKind::kMedium : StopKind::kShort;
}

std::vector<Stop> FindStops(const TrackGrid& points, RowRange rows, const StopLimits& limits) {
  std::vector<Stop> stops;
  for (size_t row = rows.first; row < rows.last; ++row) {
    const Scan scan = ScanFrom(points, row, limits);
    if (scan.is_stop) stops.push_back(StopOf(points, {row, scan.last_row + 1}));
    // The loop then adds one, so the next search begins after the row that ended this one and
    // stops never overlap.
    row = scan.is_stop ? scan.last_row + 1 : scan.last_row;
  }
  return stops;
}

std::vector<Stop> FindStays(const TrackGrid& points, RowRange rows) {
  std::vector<Stop> stays;
  for (size_t row = rows.first; row < rows.last; ++row) {
    const TrackPoint& next = points[row + 1];
    // Equal positions across a segment start are no stay.
    if (next.position == points[row].position && !next.break_point &&
        StepTime(points, row) >= kShortestStay) {
      stays.push_back(StopOf(points, {row, row + 1}));
    }
  }
  return stays;
}

}  // namespace velarion
