#pragma once

namespace velarion {

enum class EditionTitle { kPlain = 0, kMaker = 1, kReseller = 2 };

enum class LayoutMode { kPhotos = 0, kMapOnly = 1, kTrackOnly = 2 };

// The six edition switches. The defaults are the edition that we ship; nothing changes them
// while the program runs.
struct Edition {
  EditionTitle title = EditionTitle::kMaker;
  bool hide_logger_box = true;  // false: the serial logger group and its 19-byte logs
  LayoutMode layout_mode = LayoutMode::kPhotos;
  bool regional_edition = false;  // no Traditional Chinese button; a corner mark in the About box
  bool nmea_input_mode = false;   // a file chosen for an export is NMEA text already
  bool old_log_bit15_check = true;
};

}  // namespace velarion
