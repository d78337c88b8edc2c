/*
 * Turns the records of a logger file into accepted points, segment openers and two overall
 * figures. The cursor picks the next reading, and the decoder filters it against the point stored
 * last, so readings have to be taken in file order. A tagged reading starts a segment: the cursor
 * settles, and the walk goes on from the reading that this returns. The moving records are counted
 * in a separate pass over the file, while the distance comes from the accepted points.
 */
#include "track/decoder.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <utility>

#include "track/geodesy.h"
#include "track/point_filters.h"
#include "track/record_cursor.h"

namespace velarion {
namespace {

// The records with a date that does not run backwards and a position that is new.
size_t CountMovingRecords(const TrackFile& file) {
  size_t count = 0;
  std::optional<Reading> last;
  for (size_t index = 0; index < file.size(); ++index) {
    const std::optional<Reading> reading = DatedReadingAt(file, index);
    if (!reading) continue;
    // `last` moves only with counted records, so a skipped record never becomes the measure for
    // the next. Only the day is compared: a time that runs back within one day still counts.
    if (last && (DayOf(reading->utc) < DayOf(last->utc) || reading->position == last->position)) {
      continue;
    }
    last = reading;
    ++count;
  }
  return count;
}

int TotalDistance(const std::vector<AcceptedPoint>& points) {
  double metres = 0;
  for (size_t index = 1; index < points.size(); ++index) {
    const AcceptedPoint& point = points[index];
    // The step to a tagged point is the gap between two segments.
    if (point.tagged || point.not_written || point.standing) continue;
    metres += DistanceMeters(point.position.Rounded(), points[index - 1].position.Rounded());
  }
  // Limited before the cast, since converting a double beyond the range of int is undefined.
  return static_cast<int>(std::min<double>(metres, INT_MAX));
}

class Decoder {
 public:
  explicit Decoder(const TrackFile& file) : cursor_(file) { track_.points.reserve(file.size()); }

  // Callable only on an rvalue, because it moves the track out and leaves the decoder spent.
  DecodedTrack Run(Progress& progress) && {
    std::optional<Reading> reading = cursor_.First();
    for (; reading; reading = cursor_.NextAfter(*reading)) {
      if (reading->tagged) {
        reading = StartSegment(*reading);
      } else {
        track_.points.push_back(Filtered(*reading));
      }
      progress.Set(cursor_.index());
    }
    if (track_.points.empty()) throw BadTrackFile(BadTrackFile::Fault::kNoData);
    return std::move(track_);
  }

 private:
  // Returns the reading from which the track goes on.
  Reading StartSegment(const Reading& opener) {
    using End = RecordCursor::Settling::End;
    // Filtered before settling, so that the opener is measured against the end of the previous
    // segment and the count of hundredths sees it in its turn.
    AcceptedPoint point = Filtered(opener);
    const auto [end, last] = cursor_.Settle(opener);
    if (end == End::kEndOfFile) {
      // The file ended before the receiver settled, so the opener itself becomes a point, and is a
      // break only if the last reading was tagged.
      point.tagged = last.tagged;
      track_.points.push_back(point);
      return opener;
    }
    // Taken before the push below, so the size is the index that the next point will get. After a
    // blank record there may be no next point, and the index then equals the final number of
    // points.
    track_.openers.push_back({track_.points.size(), point});
    if (end == End::kBlankRecord) return opener;

    track_.points.push_back(Filtered(last));
    track_.points.back().tagged = true;
    return last;
  }

  AcceptedPoint Filtered(const Reading& reading) {
    const AcceptedPoint* previous = track_.points.empty() ? nullptr : &track_.points.back();
    // The first reading serves as its own predecessor, so it shows no jump.
    const double previous_altitude = previous ? previous->altitude : reading.altitude;
    const double previous_speed = previous ? previous->speed_tenths : reading.speed_tenths;

    CountHundredths(reading.utc);
    // Needs the fresh count from the line above. The first time two readings share a second, the
    // smoother is created, and it then stays for the rest of the file.
    if (hundredths_ > 0 && !smoother_) smoother_.emplace(previous_altitude);
    double altitude = altitude_filter_.Apply(reading.altitude, previous_altitude);
    if (smoother_) altitude = smoother_->Apply(altitude);

    return {.utc = reading.utc,
            .position = reading.position,
            .record = static_cast<uint32_t>(reading.index),
            .altitude = static_cast<float>(altitude),
            .speed_tenths =
                static_cast<int32_t>(speed_filter_.Apply(reading.speed_tenths, previous_speed)),
            .hundredths = static_cast<uint16_t>(hundredths_),
            .not_written = reading.not_written,
            .standing = previous && previous->position == reading.position && !reading.tagged};
  }

  void CountHundredths(DateTime utc) {
    const std::chrono::seconds time_of_day = TimeOfDay(utc);
    // Three readings in a row at 08:00:00 get 0, 25 and 50. The empty optional equals no time, so
    // the first reading gets 0.
    hundredths_ = time_of_day == last_time_of_day_ ? hundredths_ + 25 : 0;
    last_time_of_day_ = time_of_day;
  }

  RecordCursor cursor_;
  DecodedTrack track_;
  JumpFilter altitude_filter_{51};  // metres
  JumpFilter speed_filter_{210};    // tenths of a knot
  std::optional<AltitudeSmoother> smoother_;
  std::optional<std::chrono::seconds> last_time_of_day_;
  size_t hundredths_ = 0;
};

}  // namespace

TrackPoint AcceptedPoint::ToTrackPoint() const {
  return {.utc = utc,
          .position = position.Rounded(),
          .altitude = altitude,
          .speed = speed_tenths / 10.0,
          .break_point = tagged};
}

DecodedTrack DecodeTrackFile(const TrackFile& file, Progress& progress) {
  progress.Start(file.size());
  DecodedTrack track = Decoder(file).Run(progress);
  track.moving_records = CountMovingRecords(file);
  track.distance_total = TotalDistance(track.points);
  return track;
}

void RequireFirstPoint(const TrackFile& file) {
  // After a point that is not written the decoder takes the next record whatever its distance, so
  // this walk meets the decoder's points until the first that is written.
  RecordCursor cursor(file);
  for (std::optional<Reading> reading = cursor.First(); reading;
       reading = cursor.NextAfter(*reading)) {
    if (!reading->not_written) return;
  }
  throw BadTrackFile(BadTrackFile::Fault::kNoData);
}

}  // namespace velarion
