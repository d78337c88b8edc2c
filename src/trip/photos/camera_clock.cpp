/*
 * Keeps the camera's offset as separate calendar fields in the workspace, and copies it to the
 * settings and to a file in the photo folder. LoadTimeOffset chooses the folder that
 * SaveTimeOffset later writes to, so it has to come before an edit meant for a new folder. A
 * folder that refuses the file is remembered, and while it is, the offset in memory outranks what
 * the folder holds.
 */
#include "trip/photos/camera_clock.h"

namespace velarion {

std::chrono::seconds ClockCorrection(const Workspace& workspace) {
  // The zone's distance from UTC is negated: at UTC+8 it is 480 minutes, so the correction is
  // -28800 seconds.
  return workspace.web_time_difference.value_or(-workspace.clock.ZoneNow().total());
}

DateTime CameraClock(const Workspace& workspace) {
  return ApplyCameraTimeOffset(workspace.clock.LocalNow(), workspace.camera_offset) +
         ClockCorrection(workspace);
}

void LoadLastTimeOffset(Workspace& workspace) {
  workspace.camera_offset = ReadOffsetSettings(workspace.settings);
}

void FirstRunPreset(Workspace& workspace) {
  const int minutes = static_cast<int>(workspace.clock.ZoneNow().total().count());
  CameraTimeOffset& offset = workspace.camera_offset;
  // Quotient and remainder both round toward zero and so share a sign: -210 minutes give -3 hours
  // and -30 minutes.
  offset.hour = minutes / 60;
  offset.minute = minutes % 60;
  workspace.settings.WriteTogether([&] {
    WriteOffsetSetting(workspace.settings, kHourField, offset);
    WriteOffsetSetting(workspace.settings, kMinuteField, offset);
  });
}

void StepTimeOffset(Workspace& workspace, const OffsetField& field, int step) {
  workspace.camera_offset.*field.value += step;
  WriteOffsetSetting(workspace.settings, field, workspace.camera_offset);
  SaveTimeOffset(workspace);
}

void SetCameraDate(Workspace& workspace, const CivilTime& date) {
  const CivilTime now = ToCivil(workspace.clock.LocalNow() + ClockCorrection(workspace));
  // Each field is subtracted without borrowing, so signs can differ: 1 January 2024 against 31
  // December 2023 gives year +1, month -11, day -30.
  workspace.camera_offset.year = date.year - now.year;
  workspace.camera_offset.month = date.month - now.month;
  workspace.camera_offset.day = date.day - now.day;
  SaveTimeOffset(workspace);
}

void SetCameraTimeOfDay(Workspace& workspace, const CivilTime& time) {
  const CivilTime now = ToCivil(workspace.clock.LocalNow() + ClockCorrection(workspace));
  workspace.camera_offset.hour = time.hour - now.hour;
  workspace.camera_offset.minute = time.minute - now.minute;
  workspace.camera_offset.second = time.second - now.second;
  SaveTimeOffset(workspace);
}

void ResetTimeOffset(Workspace& workspace) {
  workspace.camera_offset = {};
  SaveTimeOffset(workspace);
}

void LoadTimeOffset(Workspace& workspace, const std::filesystem::path& folder) {
  // What the folder holds is older than what could not be written to it.
  if (folder == workspace.trip.photo_folder &&
      workspace.unwritable_photo_folders.contains(folder)) {
    return;
  }
  workspace.trip.photo_folder = folder;
  if (const auto stored = ReadOffsetFile(folder)) {
    workspace.camera_offset = *stored;
  } else {
    LoadLastTimeOffset(workspace);
    // Writes to the folder set above, and only if photos are already listed.
    SaveTimeOffset(workspace);
  }
}

void SaveTimeOffset(Workspace& workspace) {
  const std::filesystem::path& folder = workspace.trip.photo_folder;
  if (workspace.trip.photos.empty() || folder.empty()) return;
  try {
    WriteOffsetFile(folder, workspace.camera_offset);
    workspace.unwritable_photo_folders.erase(folder);
  } catch (const FileError& error) {
    // The insertion succeeds only on the first failure, which limits the message to one per folder
    // until a successful write erases the entry.
    if (workspace.unwritable_photo_folders.insert(folder).second) {
      workspace.prompts.ShowError(error.what());
    }
  }
}

}  // namespace velarion
