#pragma once

#include <cstddef>
#include <optional>

#include "base/date_time.h"
#include "track/track_file.h"
#include "track/track_file_record.h"

namespace velarion {

// A record whose date, time and position exist.
struct Reading : UnpackedTrackPoint {
  DateTime utc;
  size_t index = 0;  // in its file
};

std::optional<Reading> ReadingAt(const TrackFile& file, size_t index);

// The same without records that have both flags or the year 2000, which a logger writes before it
// knows the date.
std::optional<Reading> DatedReadingAt(const TrackFile& file, size_t index);

// False when the way from one to the other is a jump: too quick, or too long for one step.
bool IsWithinReach(const Reading& from, const Reading& to);

// Walks a file once, and finds the records that become points.
class RecordCursor {
 public:
  explicit RecordCursor(const TrackFile& file) : file_(file) {}

  size_t index() const { return next_; }

  // The first record after the receiver's first 30 seconds. Throws BadTrackFile.
  Reading First();

  // The next record that is no jump away from `last`; empty at the end of the file.
  std::optional<Reading> NextAfter(const Reading& last);

  // How the 30 seconds after a segment's opener end.
  struct Settling {
    enum class End { kSettled, kBlankRecord, kEndOfFile } end;
    Reading last;  // the last record read: when settled, the first one after the 30 seconds
  };
  Settling Settle(const Reading& opener);

 private:
  std::optional<Reading> Take();
  bool IsPlausibleYear(const Reading& candidate, const Reading& last) const;

  const TrackFile& file_;
  size_t next_ = 0;
  int first_year_ = 0;
};

}  // namespace velarion
