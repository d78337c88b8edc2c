#pragma once

#include <chrono>
#include <filesystem>

#include "photos/offset_store.h"
#include "trip/workspace.h"

namespace velarion {

// What turns the computer's clock into UTC: measured against the web time, or else by its zone.
std::chrono::seconds ClockCorrection(const Workspace& workspace);

// What the camera's display shows now, if the offset is right.
DateTime CameraClock(const Workspace& workspace);

// At the start: takes the offset that the user set last.
void LoadLastTimeOffset(Workspace& workspace);

// For the first run: takes the camera to be set to the computer's zone.
void FirstRunPreset(Workspace& workspace);

// An arrow of the Time page. Stores the change at once, in the settings and beside the photos.
void StepTimeOffset(Workspace& workspace, const OffsetField& field, int step);

// Set three fields of the offset at once, each to the difference between what the camera shows and
// UTC in that field. Of `date` only the date counts, and of `time` only the time.
void SetCameraDate(Workspace& workspace, const CivilTime& date);
void SetCameraTimeOfDay(Workspace& workspace, const CivilTime& time);

void ResetTimeOffset(Workspace& workspace);

// Makes the offset that of `folder`'s file. A folder without one gets one, with the offset that the
// user set last.
void LoadTimeOffset(Workspace& workspace, const std::filesystem::path& folder);

// Keeps the offset in the folder that it was loaded from; nothing while no photo is listed. A
// folder that cannot be written is reported once, and the offset then holds for this run.
void SaveTimeOffset(Workspace& workspace);

}  // namespace velarion
