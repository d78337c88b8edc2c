#pragma once

namespace velarion {

struct Workspace;

// What the main window shows and allows. It follows from the workspace alone.
struct WindowState {
  bool professional = false;  // the full set of commands is shown
  bool online = false;
  bool has_track = false;

  bool can_change_language = false;
  bool can_change_mode = false;
  bool can_use_track = false;  // cut it, or send it to Google Earth
  bool can_publish = false;    // preview and upload
  bool can_restore_upload = false;
  bool shows_logger_settings = false;

  // The track-only layout's map shows the page of one row of a list, or has shown one.
  bool shows_row_page = false;
  bool has_row_page = false;
};

WindowState DeriveWindowState(const Workspace& workspace);

}  // namespace velarion
