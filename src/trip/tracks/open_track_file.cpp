/*
 * Opens a track in three steps: TakeAndLoad settles which file is meant and loads it, Adopt puts
 * the result in the place of the open track, and ShowTrip writes the pages and shows them. The
 * order matters, since a cancelled or bad file ends the work after the first step, while the old
 * trip is still whole. ReopenTrack takes the same path with the file that is already open,
 * skipping the import and keeping the photos.
 */
#include "trip/tracks/open_track_file.h"

#include <optional>
#include <utility>

#include "base/files.h"
#include "trip/pages/start_map.h"
#include "trip/pages/track_only_pages.h"
#include "trip/pages/track_pages.h"
#include "trip/photos/list_editing.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photo_passes.h"
#include "trip/tracks/load_track.h"
#include "trip/tracks/take_track_file.h"
#include "trip/tracks/track_messages.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// Whoever has come this far needs neither first-run dialog at the next start.
void EndFirstRun(Workspace& workspace) {
  workspace.language_locked = true;
  workspace.settings.WriteTogether([&settings = workspace.settings] {
    settings.WriteInteger("Info", "setLanguage", 1);
    settings.WriteInteger("Info", "setsec", 1);
  });
}

// A file taken as it is returns before the online check and leaves the dump type alone. An import
// needs the program to be online, and sets the dump type even if the user then cancels the dialog.
std::optional<fs::path> SettleFile(Workspace& workspace, const OpenTrackRequest& request) {
  if (request.intake == TrackIntake::kAsItIs) return request.file;
  if (!workspace.online) return std::nullopt;
  workspace.options.dump_type = DumpType::kAllData;

  const std::optional<fs::path> source =
      request.file.empty() ? AskForTrackFile(workspace) : fs::absolute(request.file);
  // The serial logger's logs were divided when they were downloaded, and are not imported.
  if (!source || !workspace.edition.hide_logger_box) return source;
  return TakeTrackFile(
      workspace, *source,
      request.intake == TrackIntake::kImportAndChoose ? TakenBy::kUser : TakenBy::kProgram);
}

std::optional<OpenTrack> TakeAndLoad(Workspace& workspace, const OpenTrackRequest& request) {
  // Declared outside the try, so that the handler can tell a failure of this file from one of an
  // output.
  std::optional<fs::path> file;
  try {
    file = SettleFile(workspace, request);
    if (file) return LoadTrack(workspace, *file);
  } catch (const BadTrackFile& failure) {
    ReportBadTrack(workspace, failure);
  } catch (const FileError& failure) {
    // While no file is settled, `file` is empty and equals no path, so such a failure is thrown on
    // as well.
    if (failure.file() != file) throw;
    workspace.prompts.Show(
        {workspace.language.LangText("String", "lang_10006", "No File to Transfer") + " !", "OK"});
  }
  return std::nullopt;
}

// Puts the track in the place of the open one, and drops what belonged to that.
void Adopt(Workspace& workspace, OpenTrack track, const OpenTrackRequest& request) {
  Trip& trip = workspace.trip;
  const bool photo_layout = workspace.edition.layout_mode == LayoutMode::kPhotos;
  if (request.photos == PhotoHandling::kReset && photo_layout) DeleteAllPhotos(workspace);
  // The new track's text file is already written by now. The old one is kept if it has the same
  // path, as when a file is reopened, or if it is the very file that the new track was read from.
  if (trip.track && trip.track->text_file != track.text_file &&
      trip.track->text_file != track.file) {
    RemoveFile(trip.track->text_file);
  }
  RemoveResumeRecords(workspace.folders.program);
  // The file dialog starts here next time. After an import this can be the stored copy instead of
  // the file the user picked.
  workspace.settings.WriteText("File", "LastLogFile", track.file.native());

  // Has to read the points before the next line moves the track away.
  if (!track.points.empty() && !request.photo_pass) trip.period = PeriodOf(track.points);
  trip.track = std::move(track);
  // Can only turn the flag off: it stays set only if the photo list was also edited by hand.
  trip.geotags_saved = trip.geotags_saved && trip.photo_list_edited;
  trip.no_photo_matched = false;
  trip.photos_only = false;
  trip.web_album_linked = false;
  if (workspace.edition.layout_mode == LayoutMode::kTrackOnly) {
    workspace.mode_locked = true;
    trip.row_map_in_front = false;
    // Comes after `trip.track` is set, because the views list that track, and before ShowTrip
    // reads their stops and speeding rows.
    ListWholeTrack(workspace);
  }
  if (!request.quiet_regenerate) {
    trip.pages.main_page.clear();
    ReturnToStartMap(workspace);
  }
  workspace.view.Refresh();
}

bool WantsPhotos(Workspace& workspace) {
  const Language& language = workspace.language;
  return workspace.prompts.AskYesNo(
      language.LangText("Google_Maps", "lang_90142", "Loading photos now?"),
      language.LangText("Google_Maps", "lang_90184", "Loading photos"));
}

// With photos listed, RunPhotoPasses takes over entirely. In the photo layout kReset has emptied
// the list in Adopt, so a new trip gets past this branch and reaches the question about photos.
void ShowTrip(Workspace& workspace, const OpenTrackRequest& request) {
  if (!workspace.trip.photos.empty()) {
    const bool after_cutter = request.photos == PhotoHandling::kKeepPlaced;
    return RunPhotoPasses(
        workspace, {.quiet = request.quiet_regenerate,
                    .drop_unplaced = after_cutter,
                    .record_in_history = !after_cutter || request.intake != TrackIntake::kAsItIs});
  }
  if (workspace.edition.layout_mode == LayoutMode::kTrackOnly) {
    const TrackViews& views = workspace.trip.views;
    WriteTrackPathPages(workspace, {.stops = views.stops, .speeding_rows = views.speeding});
  } else {
    WriteTrackPathPages(workspace);
  }
  const bool is_new_trip = request.photos == PhotoHandling::kReset &&
                           workspace.edition.layout_mode == LayoutMode::kPhotos;
  // The question is asked only for a new trip, and even when the pages are to be quiet. If the
  // user says yes, the track page is not shown from here.
  if (is_new_trip && WantsPhotos(workspace)) {
    OpenPhotoFiles(workspace, {.source = PhotoSource::kPrompt});
  } else if (!request.quiet_regenerate) {
    ShowTrackPage(workspace);
  }
}

}  // namespace

bool OpenTrackFile(Workspace& workspace, const OpenTrackRequest& request) {
  // Takes effect even if no track is opened in the end.
  EndFirstRun(workspace);
  ClearStatusBar(workspace);  // what follows tells of its own failures
  std::optional<OpenTrack> track = TakeAndLoad(workspace, request);
  if (!track) return false;
  Adopt(workspace, std::move(*track), request);
  ShowTrip(workspace, request);
  return true;
}

bool ReopenTrack(Workspace& workspace, bool quiet_regenerate, bool photo_pass) {
  const Trip& trip = workspace.trip;
  return trip.track && !trip.photos_only &&
         OpenTrackFile(workspace, {.file = trip.track->file,
                                   .intake = TrackIntake::kAsItIs,
                                   .photos = PhotoHandling::kKeep,
                                   .quiet_regenerate = quiet_regenerate,
                                   .photo_pass = photo_pass});
}

void ClearTrack(Workspace& workspace) {
  // The path lives in the track, so the file goes before the reset. The period, the photos and the
  // pages stay as they are.
  if (workspace.trip.track) RemoveFile(workspace.trip.track->text_file);
  workspace.trip.track.reset();
}

}  // namespace velarion
