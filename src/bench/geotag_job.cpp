/*
 * Opens a track, lists and matches a folder's photos, and saves their geotags, stopping at the
 * first step that returns false. The answer stays false until the save, so questions asked before
 * it get that answer.
 */
#include "bench/jobs.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photo_passes.h"
#include "trip/photos/save_geotags.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {

// Makes neither reduced copies nor the trip's pages.
bool RunGeotagJob(const BenchRun& run) {
  if (!OpenTrackFile(run.workspace, {run.arguments[0]})) return false;

  run.prompts.chosen_files = ListJpegs(run.arguments[1]);
  if (!ListPhotos(run.workspace) || !MatchPhotos(run.workspace)) return false;

  run.prompts.answer = true;
  SaveGeotags(run.workspace);
  return true;
}

}  // namespace velarion
