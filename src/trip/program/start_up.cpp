#include "trip/program/start_up.h"

#include <chrono>
#include <optional>

#include "base/numbers.h"
#include "net/probes.h"
#include "trip/pages/start_map.h"
#include "trip/photos/camera_clock.h"
#include "trip/program/language_choice.h"
#include "trip/tracks/history_commands.h"

namespace velarion {

void RestoreLastRun(Workspace& workspace) {
  workspace.first_run = FirstRun::Read(workspace.settings);
  ApplyStoredLanguage(workspace);
  LoadLastTimeOffset(workspace);
  if (workspace.first_run.language_picker) FirstRunPreset(workspace);
}

void StartUp(Workspace& workspace, bool service_reachable) {
  if (service_reachable) {
    ShowStartMap(workspace);
  } else {
    GoOffline(workspace);
  }
  LoadHistoryFile(workspace);
}

void GoOffline(Workspace& workspace) {
  workspace.online = false;
  workspace.view.Refresh();
  workspace.prompts.ShowError(
      workspace.language.LangText("Google_Maps", "lang_90083", "No internet"));
}

bool TestEchoConnection(Workspace& workspace) {
  constexpr std::chrono::seconds kEchoTimeOut{20};
  const ServiceSettings& service = workspace.service;
  const std::optional<int> port = ParseInteger(service.echo_port);
  if (service.echo_host.empty() || !port) return false;
  const bool connected = workspace.jobs.Run(
      [&](Progress&) { return CanConnect(service.echo_host, *port, kEchoTimeOut); });
  if (!connected) GoOffline(workspace);
  return connected;
}

}  // namespace velarion
