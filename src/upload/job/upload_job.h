#pragma once

#include <chrono>

#include "base/clock.h"
#include "base/folders.h"
#include "base/jobs.h"
#include "base/launcher.h"
#include "base/regional_formats.h"
#include "net/service_settings.h"
#include "upload/job/upload.h"
#include "upload/job/upload_dialogue.h"
#include "upload/job/upload_view.h"

namespace velarion {

// The program and the world, as an upload sees them.
struct UploadContext {
  const ServiceSettings& service;
  const Folders& folders;
  const RegionalFormats& formats;
  const Clock& clock;
  JobRunner& jobs;
  Launcher& launcher;
  UploadDialogue& dialogue;
  UploadView& view;

  std::chrono::milliseconds stall_limit;
  std::chrono::seconds clock_error{0};  // the true time minus the clock's
};

// Saves the resume records, sends the files, registers the trip and opens its result page. A
// resumed upload differs in little: it saves no records, uses the second FTP account throughout,
// leaves the feed alone, and at its end removes the pages that were written only for it and has
// the form closed.
//
// Shows every message and error itself, and has disconnected when it returns. Unless the trip is
// published, the resume records stay.
UploadResult RunUploadJob(Upload upload, const UploadContext& context);

}  // namespace velarion
