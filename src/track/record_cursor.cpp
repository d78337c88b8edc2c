/*
 * Walks a track file forward and picks the records that can become points. First, NextAfter and
 * Settle all read through Take, which moves the shared position on, so a record that one of them
 * has consumed is not seen by the next. First has to run before NextAfter, because it sets the
 * year against which later candidates are checked. IsWithinReach then decides whether a candidate
 * is a jump.
 */
#include "track/record_cursor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "track/geodesy.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

constexpr int kEarliestYear = 2007;
constexpr int kMostRejections = 15;  // after so many the last point was the stray one
constexpr double kTopSpeed = 50;     // metres a second
constexpr double kLongestStep = 2000;

// The time of day counts as well, so that a receiver that corrects its date backwards gets going.
bool HasSettled(DateTime start, DateTime now) {
  return now - start > 30s || TimeOfDay(now) - TimeOfDay(start) > 30s;
}

}  // namespace

bool IsWithinReach(const Reading& from, const Reading& to) {
  // Counts at least one second, whichever way the clock went, so two records of the same second
  // may lie 50 m apart.
  const auto elapsed = std::max(std::chrono::abs(to.utc - from.utc), 1s);
  // Ten seconds allow 500 m; from 40 seconds on the limit stays at 2000 m.
  const double reach = std::min(kTopSpeed * static_cast<double>(elapsed.count()), kLongestStep);

  // No way is longer than that along a meridian and the equator, which settles nearly every case
  // without trigonometry.
  const double angles = std::abs(to.position.latitude - from.position.latitude) +
                        std::abs(to.position.longitude - from.position.longitude);
  // The sum can only overstate the distance, so passing here settles the case. Failing does not,
  // and the exact distance decides.
  return angles * (kMetresPerDegree / LoggerPosition::kPerDegree) < reach ||
         DistanceMeters(from.position.Exact(), to.position.Exact()) <= reach;
}

std::optional<Reading> ReadingAt(const TrackFile& file, size_t index) {
  const UnpackedTrackPoint point = file[index].Unpack();
  const std::optional<DateTime> utc = point.Moment();
  if (!utc) return std::nullopt;
  return Reading{point, *utc, index};
}

std::optional<Reading> DatedReadingAt(const TrackFile& file, size_t index) {
  if (file[index].HasBothFlags()) return std::nullopt;
  const std::optional<Reading> reading = ReadingAt(file, index);
  return reading && reading->time.year != 2000 ? reading : std::nullopt;
}

Reading RecordCursor::First() {
  std::optional<DateTime> start;
  while (next_ < file_.size()) {
    const std::optional<Reading> reading = Take();
    if (!reading) continue;
    // A tagged record starts the 30 seconds anew.
    if (!start || reading->tagged) start = reading->utc;
    if (HasSettled(*start, reading->utc)) break;
  }

  // The search starts at the last record read, so a file of under 30 seconds has one point.
  if (next_ > 0) --next_;
  while (next_ < file_.size()) {
    const TrackFileRecord record = file_[next_];
    // Tested before Take, so a blank record ends the search with an error of its own instead of
    // being skipped as unreadable.
    if (record.IsBlank()) throw BadTrackFile(BadTrackFile::Fault::kNoData);
    if (const std::optional<Reading> reading = Take(); reading && !record.HasErasedSpeedByte()) {
      first_year_ = reading->time.year;
      return *reading;
    }
  }
  throw BadTrackFile(BadTrackFile::Fault::kNoRecord);
}

std::optional<Reading> RecordCursor::NextAfter(const Reading& last) {
  // The count starts afresh with each call. Unreadable records and implausible years do not add to
  // it, so only jumps bring the stray-point rule nearer.
  for (int rejections = 0; next_ < file_.size();) {
    const std::optional<Reading> candidate = Take();
    if (!candidate || !IsPlausibleYear(*candidate, last)) continue;
    // A tagged candidate is taken however far away it is, and so is the first one after a point
    // that is not written. After 15 rejections the next candidate with a plausible year is
    // accepted.
    if (rejections == kMostRejections || candidate->tagged || last.not_written ||
        IsWithinReach(last, *candidate)) {
      return candidate;
    }
    ++rejections;
  }
  return std::nullopt;
}

RecordCursor::Settling RecordCursor::Settle(const Reading& opener) {
  Reading last = opener;
  for (DateTime start = opener.utc; next_ < file_.size();) {
    // The blank record is not consumed, so index() still points at it afterwards.
    if (file_[next_].IsBlank()) return {Settling::End::kBlankRecord, last};
    const std::optional<Reading> reading = Take();
    if (!reading) continue;
    last = *reading;
    if (last.tagged) start = last.utc;
    if (HasSettled(start, last.utc)) return {Settling::End::kSettled, last};
  }
  return {Settling::End::kEndOfFile, last};
}

// Moves on even when the record gives nothing, which is what lets the callers' loops end.
std::optional<Reading> RecordCursor::Take() {
  const size_t index = next_++;
  return file_[index].HasErasedFlagByte() ? std::nullopt : ReadingAt(file_, index);
}

bool RecordCursor::IsPlausibleYear(const Reading& candidate, const Reading& last) const {
  const int year = candidate.time.year;
  // With a first year of 2015 and a last point in 2016, the years 2012 to 2017 pass.
  return year >= kEarliestYear && year <= last.time.year + 1 && std::abs(year - first_year_) <= 3;
}

}  // namespace velarion
