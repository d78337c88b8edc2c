#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/date_time.h"
#include "base/jobs.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_file_record.h"

namespace velarion {

// A record that passed the filters. It is kept small: a file may hold a million.
struct AcceptedPoint {
  DateTime utc;
  LoggerPosition position;
  uint32_t record = 0;           // its index in the file
  float altitude = 0;            // metres, in steps of a quarter
  int32_t speed_tenths = 0;      // of a knot
  uint16_t hundredths = 0;       // tells points of one second apart: 0, 25, 50, ...
  bool tagged : 1 = false;       // the first point of a segment
  bool not_written : 1 = false;  // belongs in the point CSV only
  bool standing : 1 = false;     // at the very place of the point before it

  TrackPoint ToTrackPoint() const;
};

// The record with which the logger began a segment. The receiver has not settled yet, so it is
// no point of the track, and only the NMEA text holds it.
struct SegmentOpener {
  size_t before = 0;  // the index of the point that follows it
  AcceptedPoint point;
};

struct DecodedTrack {
  std::vector<AcceptedPoint> points;  // never empty
  std::vector<SegmentOpener> openers;
  size_t moving_records = 0;  // what the thinning factor is worked out from
  int distance_total = 0;     // metres, without the gaps between segments
};

// Drops the first 30 seconds of the file and of every segment, passes over jumps in position, and
// holds back jumps in altitude and speed. Throws BadTrackFile when no point is left.
DecodedTrack DecodeTrackFile(const TrackFile& file, Progress& progress);

// Throws BadTrackFile unless the decoder would find a first point, and one that is written into
// the track, without its work.
void RequireFirstPoint(const TrackFile& file);

}  // namespace velarion
