/*
 * Creates the window's main actions with their names, captions and icons, and keeps their enabled
 * states up to date. The constructor builds every action first and then registers a handler that
 * runs at each refresh. That handler reads only the WindowState and the current language, so an
 * action's state is never changed by the command that was clicked. The commands' handlers are
 * attached elsewhere, through the context.
 */
#include "app/context/main_actions.h"

#include <QAction>

#include "app/context/window_context.h"
#include "app/look/icons.h"

namespace velarion {

MainActions::MainActions(WindowContext& context) {
  // Every action is made here, so that its name, caption and icon are set together; without a
  // color the icon gets kInkColor.
  const auto add = [&](const char* name, const Caption& caption, std::string_view icon,
                       QColor color = kInkColor) {
    QAction* action = context.AddAction(name, caption);
    action->setIcon(Icon(icon, color));
    return action;
  };

  // Numbered as the steps of an edition without the logger's, whatever the edition.
  open_track = add("BitBtn1", Caption("1.") + kOpenTrackFile, "route", Qt::white);
  open_photos = add("BitBtn5", Caption("2.") + kOpenPhotoFiles, "images", Qt::white);
  upload_photos_only =
      add("SpeedButton23", LangKey{"Google_Maps", "lang_90249", "GeoPhoto to upload"}, "image-up");
  // The step's number is part of the translated text here, not put in front of it as for the two
  // steps above.
  preview = add("reopen1", LangKey{"Google_Maps", "lang_90138", "3.Preview"}, "eye", Qt::white);
  // Has no caption yet: its number depends on the state, so the refresh below sets it.
  upload = add("BitBtn48", {}, "cloud-upload", Qt::white);

  choose_vehicle = add("SpeedButton22", LangKey{"Play", "lang_80000", "Transportation"}, "car");
  position_photos =
      add("SpeedButton21", LangKey{"Google_Maps", "lang_90223", "Lumiscope"}, "map-pinned");
  restore_upload =
      add("BitBtn32", LangKey{"Google_Maps", "lang_90201", "Restore"}, "archive-restore");
  cut_track = add("Button22", LangKey{"Google_Maps", "lang_90141", "Pathmill"}, "scissors");
  to_google_earth = add("BitBtn4", "To Google Earth", "earth");

  show_path_pages = add("Button9", LangKey{"Google_Maps", "lang_90107", "Path"}, "route");
  show_row_page = add("Button10", LangKey{"Google_Maps", "lang_90108", "Point"}, "map-pin");
  // Its caption is the number of the preview step alone.
  track_preview =
      add("reopen2", Caption([](const Language& language) {
            // Keeps the first two characters, so "3.Preview" gives "3."; this relies on a text
            // that begins with one digit and a dot.
            return language.LangText("Google_Maps", "lang_90138", "3.Preview").substr(0, 2);
          }),
          "eye");
  track_to_kml = add("speed_to_google", "KML", "earth");

  logger_settings =
      add("LogSetting", LangKey{"Google_Maps", "lang_90003", "Setting"}, "sliders-horizontal");
  check_for_update =
      add("VersionCheck", LangKey{"Google_Maps", "lang_90093", "New Version Check and Update"}, "");
  about = add("Aboutbtn", LangKey{"Google_Maps", "lang_90035", "About"}, "info");
  open_faq = add("Link_FAQ", LangKey{"Google_Maps", "lang_90034", "Link to Parvelle FAQ"},
                 "circle-question-mark");
  open_maker_site =
      add("Button24", LangKey{"Google_Maps", "lang_90136", "About Parvelle"}, "house");
  open_service_site =
      add("Button25", LangKey{"Google_Maps", "lang_90137", "About Velarion"}, "globe");

  // The handler captures this, so the object must stay at its address for as long as the context
  // can refresh. It reads the members only when it runs, after all of them have been set.
  context.refreshed.Add([this, &context](const WindowState& state) {
    // Opening a track is in this group too, so it is disabled while offline.
    for (QAction* action : {open_track, upload_photos_only, check_for_update, open_faq,
                            open_maker_site, open_service_site}) {
      action->setEnabled(state.online);
    }
    for (QAction* action : {preview, upload}) action->setEnabled(state.can_publish);
    for (QAction* action : {cut_track, to_google_earth}) action->setEnabled(state.can_use_track);
    restore_upload->setEnabled(state.can_restore_upload);
    show_path_pages->setEnabled(state.has_track);
    show_row_page->setEnabled(state.has_row_page);
    // Stricter than for cut_track and to_google_earth: a usable track is not enough while the page
    // of a single row is shown.
    for (QAction* action : {track_preview, track_to_kml}) {
      action->setEnabled(state.can_use_track && !state.shows_row_page);
    }

    // Put together again at each refresh, because both the number and the language can change:
    // "4." with professional set, "3." otherwise, followed by the translated word.
    const Caption caption =
        Caption(state.professional ? "4." : "3.") + LangKey{"Google_Maps", "lang_90121", "Upload"};
    upload->setText(caption.In(context.workspace.language));
  });
}

// An edition that shows the logger box has one step more in front, so step 3 gives "3." without
// the box and "4." with it.
Caption StepNumber(const Edition& edition, int step) {
  return std::to_string(edition.hide_logger_box ? step : step + 1) + '.';
}

}  // namespace velarion
