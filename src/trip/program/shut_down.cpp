#include "trip/program/shut_down.h"

#include "base/errors.h"
#include "base/files.h"
#include "trip/pages/start_map.h"
#include "trip/photos/camera_clock.h"
#include "trip/photos/comment_preview.h"
#include "trip/tracks/history_commands.h"

namespace velarion {
namespace {

void SaveSettings(Workspace& workspace) {
  SettingsIni& settings = workspace.settings;
  settings.WriteTogether([&] {
    workspace.options.Write(settings);
    settings.WriteInteger("Info", "setLanguage", 1);
    settings.WriteInteger("Info", "setSec", 1);
  });
}

void DeleteTemporaryFiles(Workspace& workspace) {
  const Trip& trip = workspace.trip;
  if (trip.track) RemoveFile(trip.track->text_file);
  RemoveFile(trip.pages.small_page);
  RemoveFile(trip.pages.track_small_page);
  RemoveFile(StartPagePath(workspace.folders));
  RemoveFile(CommentPreviewPath(workspace.folders));
}

}  // namespace

void ShutDown(Workspace& workspace) {
  for (const auto step : {SaveSettings, SaveTimeOffset, SaveHistoryFile, DeleteTemporaryFiles}) {
    try {
      step(workspace);
    } catch (const Error& error) {
      workspace.prompts.ShowError(error.what());
    }
  }
}

}  // namespace velarion
