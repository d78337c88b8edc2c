/*
 * Reduces decoded points to the rows of a track grid. A target of zero copies every point not
 * marked as not written; otherwise ThinTrack derives a factor and feeds the points in order to a
 * Thinner. Its Take keeps points that fall due and adds rows for segment starts, stays, and the
 * edges of unwritten stretches, judging by state that earlier points left behind. The Thinner
 * holds pointers to the current and previous points, so the track must stay in place meanwhile.
 */
#include "track/thinning.h"

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "track/stops.h"

namespace velarion {
namespace {

using std::chrono::seconds;

TrackGrid EveryWrittenPoint(const std::vector<AcceptedPoint>& points) {
  TrackGrid rows;
  rows.reserve(points.size());
  for (const AcceptedPoint& point : points) {
    if (!point.not_written) rows.push_back(point.ToTrackPoint());
  }
  return rows;
}

// Takes the points in order. Some rows come out twice, such as a segment's last one when it was
// due anyway; stored track texts and their readers count on these row numbers.
class Thinner {
 public:
  Thinner(const Thinning& thinning, size_t factor) : thinning_(thinning), factor_(factor) {}

  void Take(const AcceptedPoint& point) {
    point_ = &point;
    kept_ = false;
    const seconds stood_before = standing_time_;
    if (thinning_.drop_standing && !point.not_written) {
      // This is the gap to the previous point, not a running total. It relies on a standing point
      // having one before it, so the first point must not be marked as standing.
      standing_time_ = point.standing ? std::chrono::abs(point.utc - previous_->utc) : seconds(0);
    }

    // With a factor of 4, positions 1, 4, 8 and 12 are due.
    const bool due = run_position_ % factor_ == 0 || run_position_ == 1;
    if (due && IsCandidate()) KeepDuePoint();
    KeepEdgesOfUnwritten();
    // Must follow the due test: KeepStartOfStay clears the standing time, which would make this
    // point a candidate.
    if (standing_time_ >= kShortestStay && stood_before == seconds(0)) KeepStartOfStay();
    if (!due && point.tagged && IsCandidate()) KeepSegmentStart();
    if (!due && !point.tagged) just_written_ = false;
    // The order of the conditions matters: the row number advances for every written point,
    // whether or not it is kept, and never for an unwritten one. Testing `kept_` first would shift
    // the numbers.
    if (!point.not_written && thinning_.kept_rows.contains(full_row_++) && !kept_) Keep();

    ++run_position_;
    previous_ = &point;
  }

  // Moves the rows out, so it is called on a Thinner that is done.
  TrackGrid rows() && { return std::move(rows_); }

 private:
  bool IsCandidate() const { return !point_->not_written && standing_time_ == seconds(0); }

  void KeepDuePoint() {
    // Keeps the end of the segment before, even when that point already has its row.
    if (point_->tagged) KeepPrevious();
    Keep();
    just_written_ = true;
  }

  void KeepEdgesOfUnwritten() {
    const bool was_unwritten = previous_ && previous_->not_written;
    // Acts only where written and unwritten points meet. Entering an unwritten stretch keeps the
    // point before it; leaving one keeps the current point.
    if (just_written_ || point_->not_written == was_unwritten) return;
    if (was_unwritten) {
      rows_.push_back(point_->ToTrackPoint());
    } else {
      KeepPrevious();
    }
    just_written_ = true;
  }

  void KeepStartOfStay() {
    if (!just_written_) KeepPrevious();
    just_written_ = true;
    standing_time_ = seconds(0);
  }

  void KeepSegmentStart() {
    if (!just_written_) KeepPrevious();
    Keep();
    // Take adds one afterwards, so the next point is at position 2 and the start is not due a
    // second time.
    run_position_ = 1;
    just_written_ = false;
  }

  void Keep() {
    rows_.push_back(point_->ToTrackPoint());
    kept_ = true;
  }

  void KeepPrevious() {
    // The first point of a track has no previous one and adds nothing here.
    if (previous_) rows_.push_back(previous_->ToTrackPoint());
  }

  const Thinning& thinning_;
  const size_t factor_;
  TrackGrid rows_;

  const AcceptedPoint* point_ = nullptr;
  const AcceptedPoint* previous_ = nullptr;
  size_t run_position_ = 1;  // counts from the start of the track or of the segment
  size_t full_row_ = 0;      // the point's row in a track that is not thinned
  seconds standing_time_{0};
  bool just_written_ = false;  // so the previous point needs no row of its own
  bool kept_ = false;
};

}  // namespace

Thinning Thinning::To(size_t target) {
  return {.target = target, .drop_standing = true, .repeat_last = true};
}

Thinning Thinning::Keeping(std::set<size_t> rows) const {
  // `drop_standing` is not carried over and takes its default.
  return {.target = target, .repeat_last = repeat_last, .kept_rows = std::move(rows)};
}

size_t ThinningFactor(size_t count, size_t target) {
  if (count <= target) return 1;
  // The nearest whole ratio, so the result only approaches the target: 1000 records for 300 rows
  // give 3, and 1200 for 1000 give 1, which thins nothing. A half goes to the even number. The
  // target must not be zero here, which ThinTrack sees to.
  return static_cast<size_t>(
      std::nearbyint(static_cast<double>(count) / static_cast<double>(target)));
}

TrackGrid ThinTrack(const DecodedTrack& track, const Thinning& thinning) {
  if (thinning.target == 0) return EveryWrittenPoint(track.points);

  Thinner thinner(thinning, ThinningFactor(track.moving_records, thinning.target));
  for (const AcceptedPoint& point : track.points) thinner.Take(point);
  TrackGrid rows = std::move(thinner).rows();

  // With a target other than zero, the track must hold at least one point.
  const AcceptedPoint& last = track.points.back();
  // Added even when the last point already has a row.
  if (thinning.repeat_last && !last.not_written) rows.push_back(last.ToTrackPoint());
  return rows;
}

}  // namespace velarion
