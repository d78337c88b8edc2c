/*
 * Leads the user from the preparation of an upload through the login to the upload window. A new
 * upload and a resumed one run the same steps and differ only in the flag given to the form. Both
 * share one form.
 */
#include <memory>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "app/upload/login_dialog.h"
#include "app/upload/upload_window.h"
#include "trip/pages/web_album_linking.h"
#include "trip/upload/upload_entry.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

void LogInAndUpload(WindowContext& context, UploadForm& form, bool resume) {
  Workspace& workspace = context.workspace;
  // A failed preparation or a cancelled login ends the run before the form is set up.
  if (!PrepareUpload(workspace)) return;
  context.Refresh();
  std::optional<ServiceLogin> login = RunLoginDialog(workspace, &context.window);
  if (!login) return;
  form.SetUp(std::move(*login), resume);
  // exec returns when the upload window is closed, so the form is closed only after the window has
  // finished with it.
  UploadWindow(workspace, form, &context.window).exec();
  form.Close();
}

}  // namespace

void AddUploadCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  // The two handlers own the form together, and it lives as long as either of them.
  const auto form = std::make_shared<UploadForm>(workspace);

  context.Handle(context.actions.upload,
                 [&context, form] { LogInAndUpload(context, *form, /*resume=*/false); });
  context.Handle(context.actions.restore_upload, [&context, &workspace, form] {
    if (HasResumeRecords(workspace.folders.program))
      LogInAndUpload(context, *form, /*resume=*/true);
  });
  context.Handle(context.actions.upload_photos_only, [&] { PreparePhotosOnlyUpload(workspace); });
  context.AddCommand("Button33", [&workspace] { RelinkAlbumCopies(workspace); });
}

}  // namespace velarion
