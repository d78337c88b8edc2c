#include "base/files.h"
#include "bench/jobs.h"
#include "upload/job/put_with_retry.h"

namespace velarion {

// Sends the files into the account's home folder as an upload sends its own, each one confirmed.
bool RunTransferJob(const BenchRun& run) {
  TransferPlan plan;
  for (const std::filesystem::path file : run.arguments.subspan(1)) {
    plan.push_back({.bytes = ReadFile(file), .name = file.filename()});
  }
  UploadView view;
  UploadDialogue dialogue(run.prompts, run.workspace.language, view);
  ServiceFtp ftp(run.workspace.service, run.arguments[0], kStallLimit);
  ftp.Connect(FtpAccount::kUpload);
  ftp.EnsureHomeFolder();
  try {
    PutWithRetry(plan, ftp, run.workspace.jobs, dialogue, view);
    return true;
  } catch (const UploadStopped&) {
    return false;
  }
}

}  // namespace velarion
