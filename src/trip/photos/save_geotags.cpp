#include "trip/photos/save_geotags.h"

#include <vector>

#include "base/file_batch.h"
#include "base/jobs.h"
#include "exif/geotag_writer.h"

namespace velarion {
namespace {

// A photo is held twice while it is written, and its sync takes longer than its change: more
// writers than this add memory, not speed.
constexpr size_t kGeotagWriters = 6;

void ShowUntagged(Workspace& workspace, std::span<const FileFailure> failures) {
  workspace.prompts.ShowFailures(
      workspace.language.LangText("Messages", "lang_20102",
                                  "The location could not be saved in these photos:"),
      failures);
}

std::vector<FileFailure> WriteGeotags(const PhotoGrid& photos, GeotagTargets targets,
                                      Progress& progress) {
  return ForEachFile(
      photos.size(), progress, [&](size_t i) { return WriteGeotag(photos[i], targets); },
      kGeotagWriters);
}

}  // namespace

std::optional<FileFailure> WriteGeotag(const Photo& photo, GeotagTargets targets) {
  if (!photo.position) return std::nullopt;
  Geotag geotag{*photo.position, photo.camera_time};
  std::optional<FileFailure> failure;
  if (photo.copies) failure = WriteCopiesGeotag(*photo.copies, geotag);
  if (targets == GeotagTargets::kCopies) return failure;

  // The moment of loading is no time to put into someone's photo.
  if (!photo.has_capture_time) geotag.camera_time.reset();
  const DraggedMark mark = photo.dragged ? DraggedMark::kSetByHand : DraggedMark::kMatched;
  const std::optional<FileFailure> own_failure = WritePhotoGeotag(photo.file, geotag, mark);
  return own_failure ? own_failure : failure;
}

bool AskToSaveGeotags(Workspace& workspace) {
  const Language& language = workspace.language;
  return workspace.prompts.AskYesNo(
      language.LangText("Google_Maps", "lang_90167",
                        "Do you want to save longitude and latitude to know photo location?") +
          "\r\n\r\n" +
          language.LangText("Google_Maps", "lang_90168",
                            "If yes, it may need to wait for a second, please wait."),
      language.LangText("Google_Maps", "lang_90166", "Save longitude and latitude"));
}

void ReportSavedGeotags(Workspace& workspace, std::span<const FileFailure> failures) {
  if (!failures.empty()) return ShowUntagged(workspace, failures);
  workspace.prompts.Show(
      {workspace.language.LangText("Google_Maps", "lang_90171", "Save Geotagging Location tags")});
}

void SaveGeotags(Workspace& workspace) {
  const bool agreed = AskToSaveGeotags(workspace);
  const GeotagTargets targets = agreed ? GeotagTargets::kCopiesAndPhoto : GeotagTargets::kCopies;
  const std::vector<FileFailure> failures = workspace.jobs.Run(
      [&](Progress& progress) { return WriteGeotags(workspace.trip.photos, targets, progress); });
  workspace.trip.geotags_saved = true;
  if (agreed) {
    ReportSavedGeotags(workspace, failures);
  } else {
    ShowUntagged(workspace, failures);
  }
}

}  // namespace velarion
