/*
 * Derives from the workspace, with no state of its own, the flags that tell the main window what
 * to show and allow.
 */
#include "app/context/window_state.h"

#include "trip/workspace.h"
#include "upload/job/resume_records.h"

namespace velarion {

WindowState DeriveWindowState(const Workspace& workspace) {
  const Trip& trip = workspace.trip;
  const bool professional = workspace.options.mode == ChooseMode::kProfessional;
  // no_photo_matched vetoes both can_use_track and can_publish: with a track, professional mode
  // and that flag set, has_track is true while those two are false.
  return {
      .professional = professional,
      .online = workspace.online,
      .has_track = trip.track.has_value(),
      .can_change_language = !workspace.language_locked,
      .can_change_mode = !workspace.mode_locked,
      .can_use_track = trip.track && !trip.no_photo_matched,
      .can_publish = (trip.pages_shown || (professional && trip.track)) && !trip.no_photo_matched,
      .can_restore_upload = HasResumeRecords(workspace.folders.program),
      .shows_logger_settings = !(trip.track && trip.track->has_old_layout),
      .shows_row_page = trip.row_map_in_front,
      .has_row_page = !trip.row_page.empty(),
  };
}

}  // namespace velarion
