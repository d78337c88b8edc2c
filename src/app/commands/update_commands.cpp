/*
 * Checks for a new version and offers it in a dialog. The action and a command by name take the
 * same path, and the dialog appears only if CheckForUpdate returns a page. Two more commands try
 * the archive functions on files in the program folder.
 */
#include <QAction>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "app/update/update_dialog.h"
#include "base/files.h"
#include "trip/update/archive.h"
#include "trip/update/update.h"

namespace velarion {
namespace {

// Two hidden commands try out the unpacking, on archives that are put into the ProgramFolder.
void AddArchiveTests(WindowContext& context) {
  Workspace& workspace = context.workspace;
  const std::filesystem::path& folder = workspace.folders.program;
  // A missing archive counts as an empty one, so neither command reports it.
  const auto entries_of = [&folder](const char* name) {
    return FileExists(folder / name) ? ReadArchive(folder / name) : std::vector<ArchiveEntry>();
  };
  context.AddCommand("suiButton8", "列出壓縮檔內的檔案", [&workspace, entries_of] {
    // One prompt for each entry: an archive of three files shows three in a row.
    for (const ArchiveEntry& entry : entries_of("list_test.zip")) {
      workspace.prompts.Show({.text = entry.name});
    }
  });
  context.AddCommand("suiButton9", "解壓縮(ZIP檔)",
                     [&folder, entries_of] { Unpack(entries_of("unpack_test.zip"), folder); });
}

}  // namespace

void AddUpdateCommands(MainWindow& window) {
  WindowContext& context = window.context();
  // Built once and used for every check; Offer gets the new page each time.
  auto* dialog = new UpdateDialog(window);
  context.Handle(context.actions.check_for_update, [&context, dialog] {
    if (std::optional<VersionPage> page = CheckForUpdate(context.workspace)) {
      dialog->Offer(std::move(*page));
    }
  });
  // Triggers the action instead of repeating its handler.
  context.AddCommand("BitBtn33", LangKey{"Google_Maps", "lang_90093", "Update"},
                     [&context] { context.actions.check_for_update->trigger(); });
  AddArchiveTests(context);
}

}  // namespace velarion
