#pragma once

#include "app/widgets/caption.h"
#include "base/edition.h"

class QAction;

namespace velarion {

class WindowContext;

// The commands behind the buttons of the steps, the tool bars and the link pages. Their words,
// icons and enabled states are settled here; the files of app/commands give them their handlers.
struct MainActions {
  explicit MainActions(WindowContext& context);

  QAction* open_track;
  QAction* open_photos;
  QAction* upload_photos_only;
  QAction* preview;
  QAction* upload;

  QAction* choose_vehicle;
  QAction* position_photos;
  QAction* restore_upload;
  QAction* cut_track;
  QAction* to_google_earth;

  // Of the track-only layout.
  QAction* show_path_pages;
  QAction* show_row_page;
  QAction* track_preview;
  QAction* track_to_kml;  // also in the map-only layout

  QAction* logger_settings;
  QAction* check_for_update;
  QAction* about;
  QAction* open_faq;
  QAction* open_maker_site;
  QAction* open_service_site;
};

inline constexpr LangKey kOpenTrackFile{"Main_Form", "lang_00001", "Open Track File"};
inline constexpr LangKey kOpenPhotoFiles{"Main_Form", "lang_00003", "Open Photo Files"};

// "1." for the first step, or "2." in an edition whose first step is the download from the logger.
Caption StepNumber(const Edition& edition, int step);

}  // namespace velarion
