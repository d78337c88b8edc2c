/*
 * Reduces a grid of track points to the row ranges, totals and time texts that tables show. Break
 * points cut the rows into segments, and a segment's distance is summed step by step, while the
 * whole track takes the running distance held by its last point. Both duration texts rest on one
 * split into days, hours, minutes and seconds. No state is kept between calls.
 */
#include "track/data_views.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <utility>

#include "track/geodesy.h"
#include "track/statistics.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

// Days, hours, minutes and seconds.
std::array<int64_t, 4> SplitDuration(std::chrono::seconds time) {
  // Each remainder feeds the next division and only the days are unbounded: 90061 seconds gives 1,
  // 1, 1, 1.
  return {time / 24h, time % 24h / 1h, time % 1h / 1min, time % 1min / 1s};
}

Totals TotalsOf(const TrackGrid& points, RowRange rows, double metres) {
  return {rows, RoundToTenth(metres / 1000), TimeBetween(points, rows)};
}

}  // namespace

double StepMeters(const TrackGrid& points, size_t row) {
  return DistanceMeters(points[row].position, points[row + 1].position);
}

std::chrono::seconds StepTime(const TrackGrid& points, size_t row) {
  return TimeBetween(points, {row, row + 1});
}

std::chrono::seconds TimeBetween(const TrackGrid& points, RowRange rows) {
  // The absolute value keeps the time positive where a later row has an earlier time.
  return std::chrono::abs(points[rows.last].utc - points[rows.first].utc);
}

std::vector<RowRange> DrawnSegments(const TrackGrid& points) {
  std::vector<RowRange> segments;
  for (size_t row = 0; row < points.size(); ++row) {
    if (row > 0 && !points[row].break_point) {
      // Row 0 has already pushed a range, so back() exists here whether or not that row is a break
      // point.
      segments.back().last = row;
    } else if (row == 0 || row + 1 < points.size()) {
      segments.push_back({row, row});
    }
  }
  return segments;
}

Totals TrackTotals(const TrackGrid& points) {
  return TotalsOf(points, {0, points.size() - 1}, points.back().distance);
}

std::vector<Totals> SegmentTotals(const TrackGrid& points) {
  if (points.size() < 2) return {};
  std::vector<Totals> totals;
  for (const RowRange& rows : DrawnSegments(points)) {
    double metres = 0;
    for (size_t row = rows.first; row < rows.last; ++row) metres += StepMeters(points, row);
    totals.push_back(TotalsOf(points, rows, metres));
  }
  return totals;
}

std::vector<size_t> PointListRows(const TrackGrid& points) {
  std::vector<size_t> rows;
  std::chrono::seconds passed = 0s;
  for (size_t row = 1; row < points.size(); ++row) {
    passed += StepTime(points, row - 1);
    if (passed > 10min) {
      rows.push_back(row);
      // The remainder is carried over, so rows do not drift away from the ten-minute rhythm. With
      // steps of 5 minutes, row 3 is listed at 15, 5 stays, and row 5 is next. A single gap of 25
      // minutes lists one row, not two.
      passed %= 10min;
    }
  }
  return rows;
}

std::string DurationText(std::chrono::seconds time) {
  constexpr std::array kUnits = {" day, ", " hour, ", " min, ", " seconds"};
  const auto parts = SplitDuration(time);
  std::string text;
  for (size_t unit = 0; unit < parts.size(); ++unit) {
    if (parts[unit] != 0) text += fmt::format(" {}{}", parts[unit], kUnits[unit]);
  }
  return text;
}

std::string PointListTimeText(std::chrono::seconds time) {
  const auto [days, hours, minutes, seconds] = SplitDuration(time);
  return fmt::format("{}  day,   {}  hour,   {}  min,   {}  seconds", days, hours, minutes,
                     seconds);
}

std::vector<std::string> ZoneTimeTexts(const TrackGrid& points, const RegionalFormats& formats) {
  if (points.empty()) return {};
  const auto zone_of = [](const TrackPoint& point) {
    return LongitudeZone(point.position.longitude);
  };
  const auto suffix = [](std::chrono::hours zone) {
    return fmt::format(" ({}{})", zone >= 1h ? '+' : '-', std::chrono::abs(zone).count());
  };
  std::chrono::hours zone = zone_of(points.front());
  // Holds the zone by reference, so the day is always reckoned in the zone now in force.
  const auto day_of = [&zone](const TrackPoint& point) { return DayOf(point.utc + zone); };

  std::vector<std::string> texts;
  std::chrono::sys_days day = day_of(points.front());
  std::string first_suffix = suffix(zone);  // wanted only once there is a second zone
  for (const TrackPoint& point : points) {
    // Both must differ: a zone border crossed during the day has no effect until a point falls on
    // another day in the old zone.
    const bool changes = day_of(point) != day && zone_of(point) != zone;
    if (changes) zone = zone_of(point);
    // Has to follow the zone change, or the next row would be compared with a day reckoned in the
    // old zone.
    day = day_of(point);
    texts.push_back(formats.DateAndTime(point.utc + zone));
    if (changes) {
      texts.back() += suffix(zone);
      // The exchange leaves an empty text behind, so a third zone does not name the first row's
      // zone again.
      texts.front() += std::exchange(first_suffix, {});
    }
  }
  return texts;
}

}  // namespace velarion
