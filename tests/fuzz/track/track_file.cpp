// Any bytes are either refused, or give points that lie on Earth and days made of whole records.

#include "track/track_file.h"

#include <cstdint>
#include <cstdlib>

#include "track/cutting.h"
#include "track/data_views.h"
#include "track/statistics.h"
#include "track/stops.h"
#include "track/thinning.h"
#include "track/track_import.h"
#include "track/track_text.h"

namespace velarion {
namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// Takes a copy, since completing the grid changes the rows; the text is made before that, so it
// also gets rows that are not yet completed.
void CheckRows(TrackGrid rows) {
  TrackText(rows, {});
  CompleteTrackGrid(rows);
  for (const TrackPoint& row : rows) Check(row.position.IsOnEarth() && row.distance >= 0);
  if (rows.empty()) return;
  SegmentTotals(rows);
  ZoneTimeTexts(rows, {});
  // The last row of a stop is part of it, so its index has to be below the size, not equal to it.
  for (const Stop& stop : FindStops(rows, TrackTotals(rows).rows, {})) {
    Check(stop.rows.last < rows.size());
  }
}

void CheckDecoder(const TrackFile& file) {
  Progress progress;
  const DecodedTrack track = DecodeTrackFile(file, progress);
  // The file's size counts records, and a record yields at most one point or one opener.
  Check(track.points.size() + track.openers.size() <= file.size());
  CheckRows(ThinTrack(track, Thinning::None()));
  CheckRows(ThinTrack(track, Thinning::To(3)));
  CheckRows(ThinTrack(track, Thinning::To(3).Keeping({1, 4})));
}

void CheckImport(const TrackFile& file) {
  Progress progress;
  size_t bytes = 0;
  for (const TrackDay& day : SplitByLocalDay(file, progress).days) {
    Check(DayOf(day.start) == DayOf(day.end) && day.records.size() % kTrackBlockSize == 0);
    bytes += day.records.size();
  }
  // Splitting may drop records but never copies one into two days.
  Check(bytes <= file.size() * kTrackBlockSize);
}

void CheckCutting(const TrackFile& file) {
  Progress progress;
  // The marks are points of the track itself, so the cut has something to hit. With 9 points they
  // are numbers 3 and 4; with one point both marks are the same.
  const std::vector<AcceptedPoint> points = DecodeTrackFile(file, progress).points;
  const std::vector marks = {points[points.size() / 3].position.Exact(),
                             points[points.size() / 2].position.Exact()};
  // The mode comes from the number of records, so a kept input replays with the same mode.
  const auto bytes = CutTrack(file, {static_cast<CutMode>(file.size() % 5), marks, 500}, progress);
  // No result is accepted too, but a cut file must keep the first block of the original.
  Check(!bytes || bytes->starts_with(file.bytes().substr(0, kTrackBlockSize)));
}

}  // namespace
}  // namespace velarion

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto check : {velarion::CheckDecoder, velarion::CheckImport, velarion::CheckCutting}) {
    try {
      // The file is built anew inside the try, so a refusal by the constructor or by one check
      // does not keep the others from running.
      check(velarion::TrackFile(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const velarion::BadTrackFile&) {
      // Refusing is a right answer.
    }
  }
  return 0;
}
