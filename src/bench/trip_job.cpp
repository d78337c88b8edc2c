#include "bench/jobs.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {

// Yes to "Loading photos now?", every JPEG of the folder, and Yes to the geotag question.
bool RunTripJob(const BenchRun& run) {
  run.prompts.answer = true;
  run.prompts.chosen_files = ListJpegs(run.arguments[1]);
  return OpenTrackFile(run.workspace, {run.arguments[0]}) && run.workspace.trip.geotags_saved;
}

}  // namespace velarion
