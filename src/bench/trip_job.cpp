#include "base/files.h"
#include "bench/jobs.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {

// Yes to "Loading photos now?", every JPEG of the folder, and Yes to the geotag question.
bool RunTripJob(const BenchRun& run) {
  run.prompts.answer = true;
  for (const auto& file : ListFiles(std::filesystem::absolute(run.arguments[1]))) {
    if (HasExtension(file, ".jpg") || HasExtension(file, ".jpeg") || HasExtension(file, ".jpe")) {
      run.prompts.chosen_files.push_back(file);
    }
  }
  return OpenTrackFile(run.workspace, {run.arguments[0]}) && run.workspace.trip.geotags_saved;
}

}  // namespace velarion
