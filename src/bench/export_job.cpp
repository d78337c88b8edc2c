/*
 * Exports one track file in a format picked by its place in the photo layout's list. The track is
 * decoded into the workspace first, as ExportTrack takes its input from there.
 */
#include <memory>
#include <utility>

#include "base/numbers.h"
#include "bench/jobs.h"
#include "track/decoder.h"
#include "trip/export/export_track.h"

namespace velarion {

// The index is an item of the "Convert To File" list, counted from 0.
bool RunExportJob(const BenchRun& run) {
  const std::vector<ExportFormat> formats = ExportFormatsOf(LayoutMode::kPhotos);
  // Text that is no number becomes -1 and fails the same range check: with 3 formats, "2" picks
  // the last, while "3" and "x" both throw.
  const int index = ParseInteger(run.arguments[0]).value_or(-1);
  if (index < 0 || index >= std::ssize(formats)) {
    throw Error("No such export format: " + run.arguments[0]);
  }
  Progress progress;
  OpenTrack track{.file = run.arguments[1]};
  track.decoded =
      std::make_shared<DecodedTrack>(DecodeTrackFile(TrackFile::Read(track.file), progress));
  run.workspace.trip.track = std::move(track);
  ExportTrack(run.workspace, formats[index], run.arguments[2]);
  return true;
}

}  // namespace velarion
