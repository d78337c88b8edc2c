/*
 * Turns an upload request into a run of the upload job. The trip to send is either the snapshot in
 * the request or a new one, taken from the open trip after its pages have been written. An Error
 * raised while that snapshot is made is shown through the dialogue and ends in a default result,
 * so the job starts only with a complete trip. The job then borrows the workspace's services and
 * the dialogue, which lives on this call's stack.
 */
#include "trip/upload/upload_trip.h"

#include "trip/pages/blog_pages.h"
#include "trip/photos/camera_clock.h"
#include "trip/tracks/load_track.h"
#include "upload/job/upload_job.h"

namespace velarion {
namespace {

// The form starts from these the next time.
void RememberChoices(SettingsIni& settings, const UploadEntries& entries) {
  settings.WriteTogether([&] {
    settings.WriteInteger("File", "Category", entries.group_index);
    settings.WriteInteger("File", "b_cat", entries.big_category.index);
    settings.WriteInteger("File", "s_cat", entries.small_category.index);
    settings.WriteInteger("File", "tw_city", entries.city.index);
    settings.WriteInteger("File", "country", entries.country.index);
    settings.WriteInteger("File", "continent", entries.continent.index);
  });
}

TripSnapshot SnapshotOfOpenTrip(Workspace& workspace) {
  const Trip& trip = workspace.trip;
  if (!trip.track || trip.track->points.empty()) {
    throw Error(
        workspace.language.LangText("Messages", "lang_60102", "There is no trip to upload."));
  }
  // Has to come before the copies below: `trip` is a reference into the workspace, so the snapshot
  // takes the pages as this call leaves them.
  WritePagesForUpload(workspace);
  // A resumed upload takes the period off the window, though a track may still be open.
  const Period period = trip.period.value_or(PeriodOf(trip.track->points));
  TripSnapshot snapshot{.start = period.start,
                        .end = period.end,
                        .statistics = TripStatistics::Of(trip.track->statistics),
                        .track_text = trip.track->upload_text_file,
                        .pages = trip.pages};
  // In other cases both photo fields keep their defaults, and the snapshot carries the track and
  // the pages alone.
  if (snapshot.IsPhotoTrip() && !trip.photos.empty()) {
    snapshot.photos = trip.photo_table;
    snapshot.web_album_photos = trip.web_album_photos;
  }
  return snapshot;
}

}  // namespace

UploadResult UploadTrip(Workspace& workspace, const UploadRequest& request, UploadView& view) {
  UploadDialogue dialogue(workspace.prompts, workspace.language, view);
  Upload upload{.login = request.login,
                .entries = request.entries,
                .resumed = request.resumed.has_value(),
                .photo_zone_label = TimeZoneTable()[workspace.options.photo_zone_row].Label(),
                .geotags_saved = workspace.trip.geotags_saved,
                .chinese = workspace.language.IsChinese()};
  // Done before the snapshot is taken, so the choices are kept even when there turns out to be no
  // trip to upload. A resumed upload leaves the stored choices as they are.
  if (!request.resumed) RememberChoices(workspace.settings, request.entries);
  try {
    upload.trip = request.resumed ? *request.resumed : SnapshotOfOpenTrip(workspace);
  } catch (const Error& error) {
    dialogue.ShowError(error.what());
    return {};
  }

  const UploadResult result =
      RunUploadJob(std::move(upload),
                   {.service = workspace.service,
                    .folders = workspace.folders,
                    .formats = workspace.formats,
                    .clock = workspace.clock,
                    .jobs = workspace.jobs,
                    .launcher = workspace.launcher,
                    .dialogue = dialogue,
                    .view = view,
                    .stall_limit = request.stall_limit,
                    .clock_error = ClockCorrection(workspace) + workspace.clock.ZoneNow().total()});
  // Once the period is gone, the next snapshot of the open trip falls back to the first and last
  // times of its own track points. After an upload that was not published the period stays.
  if (result.published && request.resumed) workspace.trip.period.reset();
  return result;
}

}  // namespace velarion
