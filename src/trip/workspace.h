#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "base/clock.h"
#include "base/edition.h"
#include "base/folders.h"
#include "base/jobs.h"
#include "base/language.h"
#include "base/launcher.h"
#include "base/prompts.h"
#include "base/regional_formats.h"
#include "base/settings_ini.h"
#include "logger/serial_port.h"
#include "logger/volumes.h"
#include "net/service_settings.h"
#include "pages/personal_logo.h"
#include "photos/camera_time_offset.h"
#include "track/history.h"
#include "trip/options.h"
#include "trip/program/first_run.h"
#include "trip/program/status_line.h"
#include "trip/trip.h"
#include "trip/trip_view.h"

namespace velarion {

// What is fixed for one run of the program.
struct Installation {
  Edition edition;
  Folders folders;
  RegionalFormats formats;
  std::string update_key;  // see trip/update/signature.h
};

// The outside world. All of it outlives the workspace.
struct Surroundings {
  Prompts& prompts;
  JobRunner& jobs;
  Clock& clock;
  Launcher& launcher;
  TripView& view;
  SerialDevices serial_devices = ListSerialDevices;
  Volumes volumes = ListRemovableVolumes;
};

// Everything that the commands work on. A command is a function that takes the workspace and its
// own arguments; it runs on the UI thread and needs no window. An Error that it lets out is shown
// by whoever started it.
struct Workspace : Installation, Surroundings {
  // Reads the settings, and calls nothing of the surroundings but the clock.
  Workspace(Installation installation, Surroundings surroundings);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  SettingsIni settings;
  const ServiceSettings service;
  Options options;
  Language language;
  int languages_applied = 0;  // counts every ApplyLanguage, also of the file already in force
  FirstRun first_run;
  StatusLine status;
  bool language_locked = false;  // once a track or photos have been asked for
  bool mode_locked = false;      // once photos have been chosen
  bool online = true;            // can only fall during a run

  CameraTimeOffset camera_offset;
  std::set<std::filesystem::path> unwritable_photo_folders;  // where it could not be saved
  std::optional<std::chrono::seconds> web_time_difference;   // web time minus the computer's clock

  PersonalLogos personal_logos;
  std::string logger_user_id;
  History history;
  bool history_unreadable = false;    // its file must then not be written over
  bool history_failure_told = false;  // until it can be stored again
  Trip trip;
};

// For a command that has done its work: the status bar tells of no earlier failure any more.
void ClearStatusBar(Workspace& workspace);

}  // namespace velarion
