/*
 * Opens one track with the console prompts at their defaults: the answer false, and no chosen
 * files.
 */
#include "bench/jobs.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {

bool RunOpenJob(const BenchRun& run) { return OpenTrackFile(run.workspace, {run.arguments[0]}); }

}  // namespace velarion
