/*
 * Moves the main window's choices between an Options value and the settings. Read starts from the
 * defaults and replaces those for which a usable number is stored; WriteGenerateOptions stores a
 * part that Write includes. The two directions are not mirror images: the zone rows and
 * one_photo_on_map are written but not read back here.
 */
#include "trip/options.h"

#include <array>

namespace velarion {
namespace {

constexpr std::string_view kGenerate = "Generate";
constexpr std::string_view kPort = "Port";
constexpr std::string_view kMaps = "GoogleMaps";

struct CheckBox {
  std::string_view key;
  bool Options::*ticked;
};

// Read and WriteGenerateOptions both walk this table, so a new row is loaded and stored at once.
// The size must match the rows: a spare element would hold a null member pointer.
constexpr std::array<CheckBox, 6> kCheckBoxes = {{
    {"Check1", &Options::launch_google_earth},
    {"Check2", &Options::save_history_file},
    {"Check3", &Options::several_photos_per_point},
    {"Check4", &Options::save_detail_page},
    {"Check5", &Options::use_photo_time_zone},
    {"Check6", &Options::advance_settings},
}};

}  // namespace

Options Options::Read(const SettingsIni& settings, int pc_zone_row) {
  Options options{.photo_zone_row = pc_zone_row, .track_zone_row = pc_zone_row};
  // The field's current value, here still the default, serves as the fallback. A bool takes any
  // number but 0 as true.
  const auto read = [&]<typename Value>(auto section, auto key, Value& value) {
    value = static_cast<Value>(settings.ReadInteger(section, key, static_cast<int>(value)));
  };
  const auto choose = [&]<typename Choice>(auto section, auto key, Choice& choice, int count) {
    // The fallback of -1 fails the range test just as a bad number does. With a count of 2, a
    // stored 1 is taken, and a stored 2 leaves the default.
    const int index = settings.ReadInteger(section, key, -1);
    if (index >= 0 && index < count) choice = static_cast<Choice>(index);
  };

  choose(kGenerate, "ChooseMode", options.mode, 2);
  choose(kGenerate, "ChooseSpeed", options.loading_speed, 3);
  choose(kGenerate, "SpeedType", options.speed_unit, 2);
  choose(kGenerate, "DumpType", options.dump_type, 3);
  for (const auto& [key, ticked] : kCheckBoxes) {
    // Only 1 ticks a box: a stored 2 unticks it, unlike the bools that go through read.
    options.*ticked = settings.ReadInteger(kGenerate, key, options.*ticked) == 1;
  }
  read(kGenerate, "IntervalSec", options.interval_seconds);
  read(kGenerate, "DifferenceSec", options.difference_seconds);
  read(kGenerate, "Stop_Distance", options.stop_distance);
  read(kGenerate, "Stop_Time", options.stop_time);
  choose(kPort, "comport", options.com_port, 255);
  choose(kPort, "baudrate", options.baud_rate, 6);
  choose(kMaps, "MapControl", options.map_control, 3);
  read(kMaps, "MapTypeControl", options.map_type_control);
  read(kMaps, "MapOverview", options.map_overview);
  return options;
}

void Options::Write(SettingsIni& settings) const {
  settings.WriteTogether([&] {
    settings.WriteInteger(kPort, "comport", com_port);
    settings.WriteInteger(kPort, "baudrate", baud_rate);
    settings.WriteInteger(kMaps, "MapControl", map_control);
    settings.WriteInteger(kMaps, "MapTypeControl", map_type_control);
    settings.WriteInteger(kMaps, "MapOverview", map_overview);
    settings.WriteInteger(kMaps, "PathPhoto", one_photo_on_map);
    // Runs inside WriteTogether and calls it again itself, so WriteTogether has to allow nesting.
    WriteGenerateOptions(settings);
    settings.WriteInteger(kGenerate, "ChooseMode", static_cast<int>(mode));
    settings.WriteInteger(kGenerate, "DumpType", static_cast<int>(dump_type));
    settings.WriteInteger(kGenerate, "SpeedType", static_cast<int>(speed_unit));
    settings.WriteInteger(kGenerate, "TrackTimeZoneSet", track_zone_row);
    settings.WriteInteger(kGenerate, "Stop_Distance", stop_distance);
    settings.WriteInteger(kGenerate, "Stop_Time", stop_time);
  });
}

void Options::WriteGenerateOptions(SettingsIni& settings) const {
  settings.WriteTogether([&] {
    settings.WriteInteger(kGenerate, "TimeZoneSet", photo_zone_row);
    for (const auto& [key, ticked] : kCheckBoxes) {
      settings.WriteInteger(kGenerate, key, this->*ticked);
    }
    settings.WriteInteger(kGenerate, "IntervalSec", interval_seconds);
    settings.WriteInteger(kGenerate, "DifferenceSec", difference_seconds);
  });
}

}  // namespace velarion
