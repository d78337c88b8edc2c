#include "trip/program/language_choice.h"

#include <algorithm>
#include <utility>

#include "base/files.h"

namespace velarion {

namespace fs = std::filesystem;

std::vector<fs::path> ListLanguageFiles(const Folders& folders) {
  std::vector<fs::path> files = ListFiles(folders.languages());
  std::erase_if(files, [](const fs::path& file) { return !HasExtension(file, ".ini"); });
  return files;
}

void ApplyStoredLanguage(Workspace& workspace) {
  const std::string stored = workspace.settings.ReadText("Info", "Language", "English");
  for (const fs::path& file : ListLanguageFiles(workspace.folders)) {
    Language language(file);
    if (language.DisplayName() == stored) workspace.language = std::move(language);
  }
}

void ApplyLanguage(Workspace& workspace, const fs::path& file) {
  workspace.language = Language(file);
  ++workspace.languages_applied;
  workspace.options.one_photo_on_map = true;

  SettingsIni& settings = workspace.settings;
  const Options& options = workspace.options;
  settings.WriteTogether([&] {
    settings.WriteText("Info", "Language", workspace.language.DisplayName());
    settings.WriteInteger("Generate", "ChooseMode", static_cast<int>(options.mode));
    settings.WriteInteger("Generate", "DumpType", static_cast<int>(options.dump_type));
    settings.WriteInteger("Generate", "ChooseSpeed", static_cast<int>(options.loading_speed));
    settings.WriteInteger("Generate", "SpeedType", static_cast<int>(options.speed_unit));
  });
}

bool SelectLanguage(Workspace& workspace, std::string_view file_name) {
  const std::vector<fs::path> files = ListLanguageFiles(workspace.folders);
  const auto file = std::ranges::find(files, fs::path(file_name), &fs::path::filename);
  if (file == files.end()) return false;

  SettingsIni& settings = workspace.settings;
  settings.WriteTogether([&] {
    ApplyLanguage(workspace, *file);
    settings.WriteInteger("Info", "Lanindex", static_cast<int>(file - files.begin()));
  });
  return true;
}

}  // namespace velarion
