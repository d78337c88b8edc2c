/*
 * Builds the workspace out of its two bases and what the settings file holds. Bases and members
 * are initialized in the order of their declaration, so `folders` and `clock` are ready for
 * `settings`, and `settings` for `service` and `options`.
 */
#include "trip/workspace.h"

#include <utility>

namespace velarion {

Workspace::Workspace(Installation installation, Surroundings surroundings)
    : Installation(std::move(installation)),
      Surroundings(std::move(surroundings)),
      settings(folders.settings_file(),
               [this](const FileError& error) { prompts.ShowError(error.what()); }),
      service(ServiceSettings::Read(settings)),
      options(Options::Read(settings, FindPcZoneRow(clock.ZoneNow().standard))) {
  // In the other layout modes a row read from the settings is overridden.
  if (edition.layout_mode != LayoutMode::kTrackOnly) options.track_zone_row = -1;
}

void ClearStatusBar(Workspace& workspace) { workspace.view.ShowInStatusBar({}); }

}  // namespace velarion
