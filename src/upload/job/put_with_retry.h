#pragma once

#include <span>

#include "base/jobs.h"
#include "upload/job/service_ftp.h"
#include "upload/job/transfer_plan.h"
#include "upload/job/upload_dialogue.h"
#include "upload/job/upload_view.h"

namespace velarion {

// Stores the files in order, over a session that is connected. A file counts as sent once the
// server reports its size. After a stall, an error or three stores without that, the user is
// asked; Yes logs in again and goes on with the same file.
//
// Throws UploadStopped for a No and for a failed login, and the NetworkError of a transfer that
// has only one attempt.
void PutWithRetry(std::span<const Transfer> transfers, ServiceFtp& ftp, JobRunner& jobs,
                  UploadDialogue& dialogue, UploadView& view);

}  // namespace velarion
