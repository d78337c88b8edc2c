/*
 * Lays out the folders on disk that a workspace starts from, then builds the workspace on them and
 * on the fakes.
 */
#include "support/test_workspace.h"

#include "base/file_replacement.h"
#include "base/files.h"

namespace velarion {
namespace {

// Runs while `workspace` is being initialised, so the settings are on disk before its constructor
// starts. Empty settings leave no file at all.
Folders PrepareFolders(const TempFolder& folder, std::string_view settings) {
  Folders folders{.program = folder / "program", .shipped = Folders::OfUser().shipped};
  EnsureFolder(folders.program);
  if (!settings.empty()) ReplaceFile(folders.settings_file(), settings);
  return folders;
}

}  // namespace

TestWorkspace::TestWorkspace(Edition edition, std::string_view settings, RegionalFormats formats)
    : workspace({edition, PrepareFolders(folder, settings), std::move(formats)},
                {prompts, jobs, clock, launcher, view}) {}

}  // namespace velarion
