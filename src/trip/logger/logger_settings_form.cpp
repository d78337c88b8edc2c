/*
 * Fills the logger settings dialog from the stored choices and the logger found, writes the chosen
 * settings to the logger's drive, and stores the choices again. The form holds list positions,
 * which are turned into real values when they are saved. OpenLoggerSettings comes first,
 * SaveLoggerSettings may adjust the form, and CloseLoggerSettings stores what the form then holds.
 */
#include "trip/logger/logger_settings_form.h"

#include <algorithm>

#include "base/text.h"

namespace velarion {
namespace {

// Ties a settings key to a form field through a member pointer, so that one table serves both
// reading and writing. A valid position is at least 0 and less than count.
struct StoredChoice {
  std::string_view key;
  int LoggerSettingsForm::*position;
  int count;
};

constexpr std::array<StoredChoice, 4> kStoredChoices = {{
    {"setPath", &LoggerSettingsForm::drive, kDriveLetters},
    {"secType", &LoggerSettingsForm::interval, kLongestLogInterval},
    {"speed1Type", &LoggerSettingsForm::speed_in_kilometres, kSpeedThresholds.size()},
    {"Speed2ype", &LoggerSettingsForm::speed_in_miles, kSpeedThresholds.size()},
}};

// Also counts the removable volumes into `form`, whether or not a track file can be read.
std::optional<FoundDrive> LookForLogger(Workspace& workspace, LoggerSettingsForm& form) {
  std::vector<std::filesystem::path> volumes;
  std::optional<FoundDrive> found;
  try {
    found = workspace.jobs.Run([&](Progress&) {
      // Assigned to the outer variable before the search, so the volumes are still counted if
      // FindLogger throws.
      volumes = workspace.volumes();
      return FindLogger(volumes);
    });
  } catch (const FileError& error) {
    workspace.prompts.ShowError(error.what());
  }
  // Capped at the letters that remain: from E to Z there are 22.
  form.volumes = std::min(static_cast<int>(volumes.size()), 'Z' - kFirstVolumeLetter + 1);
  return found;
}

// The position counts from C, so 5 means H. Throws when no removable volume bears that letter.
std::filesystem::path ChosenVolume(const Workspace& workspace, const LoggerSettingsForm& form) {
  const auto letter = static_cast<char>(kFirstDriveLetter + form.drive);
  if (auto volume = VolumeOfLetter(workspace.volumes(), letter)) return *volume;
  throw Error(ReplaceFirst(
      workspace.language.LangText("Messages", "lang_50001", "There is no removable drive %s."),
      "%s", std::string{letter, ':'}));
}

}  // namespace

// Position 3 stands for 20 in either unit. at() throws for a position outside the list.
int LoggerSettingsForm::SpeedThreshold(SpeedUnit unit) const {
  return kSpeedThresholds.at(unit == SpeedUnit::kKilometres ? speed_in_kilometres : speed_in_miles);
}

// Positions count from C but removable volumes from E, so position 2 is the first volume and
// positions 0 and 1 are not offered.
bool LoggerSettingsForm::Offers(int drive_position) const {
  const int volume = drive_position - (kFirstVolumeLetter - kFirstDriveLetter);
  return volume >= 0 && volume < volumes;
}

LoggerSettingsForm OpenLoggerSettings(Workspace& workspace) {
  LoggerSettingsForm form;
  for (const auto& [key, position, count] : kStoredChoices) {
    // A missing key reads as -1, which fails the range check like any other bad value, and the
    // form keeps its default.
    const int stored = workspace.settings.ReadInteger("File", key, -1);
    if (stored >= 0 && stored < count) form.*position = stored;
  }
  if (const std::optional<FoundDrive> found = LookForLogger(workspace, form)) {
    // A logger that was found takes precedence over the stored drive.
    form.drive = found->letter - kFirstDriveLetter;
    form.logger = found->family;
  }
  if (form.logger && form.logger->fixed_speed) form.speed_in_kilometres = 1;
  return form;
}

LoggerSettings SaveLoggerSettings(Workspace& workspace, LoggerSettingsForm& form,
                                  SettingsLayout layout) {
  // Position 0 is a threshold of 0. The caller's form is changed too, so CloseLoggerSettings will
  // store these zeros.
  if (layout == SettingsLayout::kA) form.speed_in_kilometres = form.speed_in_miles = 0;
  const SpeedUnit unit = workspace.options.speed_unit;
  const auto to_knots = unit == SpeedUnit::kKilometres ? KnotsFromKilometres : KnotsFromMiles;
  // Positions start at 0 and the values at 1, so interval position 3 is written as 4. The
  // threshold is converted from the chosen unit to knots.
  LoggerSettings settings{.interval = form.interval + 1,
                          .speed_threshold = to_knots(form.SpeedThreshold(unit)),
                          .sleep_on = form.sleep_on + 1,
                          .sleep_off = form.sleep_off + 1,
                          .user_id = workspace.logger_user_id,
                          .delete_tracks = form.delete_tracks};

  // Found before anything is written, so a missing drive leaves both the settings and the logger
  // as they were.
  const std::filesystem::path volume = ChosenVolume(workspace, form);
  workspace.settings.WriteInteger("File", "setPath", form.drive);
  workspace.jobs.Run([&](Progress&) { WriteLoggerSettings(volume, layout, settings); });
  return settings;
}

void CloseLoggerSettings(Workspace& workspace, const LoggerSettingsForm& form) {
  workspace.first_run.logger_settings = false;
  SettingsIni& settings = workspace.settings;
  settings.WriteTogether([&] {
    settings.WriteInteger("Generate", "SpeedType", static_cast<int>(workspace.options.speed_unit));
    for (const StoredChoice& choice : kStoredChoices) {
      settings.WriteInteger("File", choice.key, form.*choice.position);
    }
  });
}

void SetLoggerUserId(Workspace& workspace, std::u32string_view typed) {
  std::string& id = workspace.logger_user_id;
  id.clear();
  for (const char32_t character : typed) {
    if (IsLoggerUserIdCharacter(character)) id += static_cast<char>(character);
  }
  // An accepted character adds exactly one byte, so a difference in size means that something was
  // dropped.
  if (id.size() != typed.size()) workspace.prompts.Show({"不允許輸入之字元"});
}

}  // namespace velarion
