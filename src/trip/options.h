#pragma once

#include "base/edition.h"
#include "base/settings_ini.h"
#include "logger/dump_type.h"
#include "photos/time_zone_table.h"

namespace velarion {

// The numbers of these choices are list positions, and are stored in the settings.
enum class ChooseMode { kBasic = 0, kProfessional = 1 };
enum class LoadingSpeed { kFine = 0, kStandard = 1, kFast = 2 };
enum class SpeedUnit { kKilometres = 0, kMiles = 1 };

// The choices of the main window, read from the settings at the start. A stored value that is out
// of range reads as its default. Dialogs read and write their own keys.
struct Options {
  ChooseMode mode = ChooseMode::kBasic;
  LoadingSpeed loading_speed = LoadingSpeed::kFine;
  SpeedUnit speed_unit = SpeedUnit::kKilometres;
  DumpType dump_type = DumpType::kAllData;

  // No command acts on these three; they are kept so that they are stored as the user left them.
  bool launch_google_earth = true;
  bool save_history_file = false;
  bool save_detail_page = false;
  bool several_photos_per_point = true;
  bool use_photo_time_zone = false;
  bool advance_settings = true;  // the photo commands load a preview

  int interval_seconds = 600;  // the matching window
  int difference_seconds = 0;
  int stop_distance = 100;  // metres
  int stop_time = 300;      // seconds

  // The speed limit of the track-only layout, off at every start: above it a point is speeding.
  bool speed_limit_on = false;
  int speed_limit = 5;  // km/h

  // Rows of the TimeZoneTable. Both start as the computer's own, whatever was stored. An edition
  // without a list of track zones keeps -1, for nothing chosen, in the track's.
  int photo_zone_row = kUnlistedZoneRow;
  int track_zone_row = kUnlistedZoneRow;

  int com_port = 0;
  int baud_rate = 0;

  int map_control = 1;
  bool map_type_control = true;
  bool map_overview = false;
  bool one_photo_on_map = true;  // always so at the start

  static Options Read(const SettingsIni& settings, int pc_zone_row);

  // The row of the zone in which the open track's times are shown: the track-only layout keeps
  // one of its own for them.
  int ShownZoneRow(LayoutMode layout) const {
    return layout == LayoutMode::kTrackOnly ? track_zone_row : photo_zone_row;
  }

  friend bool operator==(const Options&, const Options&) = default;

  // What closing the window stores.
  void Write(SettingsIni& settings) const;

  // The part of it that an export stores as well.
  void WriteGenerateOptions(SettingsIni& settings) const;
};

}  // namespace velarion
