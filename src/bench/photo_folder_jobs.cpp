// The jobs that work on every JPEG of a folder, with no track.

#include <fmt/core.h>

#include <functional>

#include "base/files.h"
#include "base/jobs.h"
#include "base/numbers.h"
#include "bench/jobs.h"
#include "exif/geotag_writer.h"
#include "exif/photo_properties.h"
#include "exif/reduced_copies.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using PhotoWork = std::function<std::optional<FileFailure>(const fs::path& photo)>;

// Goes on past a photo that fails, and names all of them at the end.
bool ForEveryJpeg(const BenchRun& run, const fs::path& folder, const PhotoWork& work) {
  const std::vector<fs::path> photos = ListJpegs(folder);
  // One slot for each photo: every call writes only its own, so parallel calls need no lock, and
  // the failures are reported in list order once the work is done.
  std::vector<std::optional<FileFailure>> failures(photos.size());
  ParallelFor(photos.size(), [&](size_t i) { failures[i] = work(photos[i]); });
  for (const std::optional<FileFailure>& failure : failures) {
    if (failure)
      run.prompts.ShowError(fmt::format("{}: {}", failure->file.native(), failure->cause));
  }
  // The flag belongs to the whole run, so an error shown before this job also makes it false.
  return !run.prompts.error_shown;
}

}  // namespace

// Throws rather than return an empty list, so a mistyped folder can't pass for a job that had
// nothing to do.
std::vector<fs::path> ListJpegs(const fs::path& folder) {
  std::vector<fs::path> files = ListFiles(folder);
  std::erase_if(files, [](const fs::path& file) {
    return !HasExtension(file, ".jpg") && !HasExtension(file, ".jpeg") &&
           !HasExtension(file, ".jpe");
  });
  if (files.empty()) throw Error(fmt::format("No JPEG files in {}", folder.native()));
  return files;
}

bool RunCopiesJob(const BenchRun& run) {
  const fs::path copies = run.workspace.folders.photo_copies();
  // Made once, before the parallel work that writes into it.
  EnsureFolder(copies);
  return ForEveryJpeg(run, run.arguments[0], [&](const fs::path& photo) {
    return MakePhotoCopySet({photo, copies, photo.filename(), ReadPhotoExif(photo).size}).failure;
  });
}

bool RunPlaceJob(const BenchRun& run) {
  const std::optional<double> latitude = ParseNumber(run.arguments[0]);
  const std::optional<double> longitude = ParseNumber(run.arguments[1]);
  // Checked before the folder is even listed, so a bad position ends the job with one message and
  // no photo touched. The order is latitude, then longitude.
  if (!latitude || !longitude || !GeoPoint{*latitude, *longitude}.IsOnEarth()) {
    throw Error("LAT and LON must be decimal degrees, south and west negative");
  }
  return ForEveryJpeg(run, run.arguments[2], [&](const fs::path& photo) {
    // Each photo gets the same position but its own capture time, which goes into the date tags; a
    // photo without one keeps those tags as they are.
    return WriteBatchPhotoGeotag(photo,
                                 {{*latitude, *longitude}, ReadPhotoExif(photo).capture_time});
  });
}

}  // namespace velarion
