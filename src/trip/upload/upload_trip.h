#pragma once

#include <chrono>
#include <optional>

#include "trip/workspace.h"
#include "upload/job/upload.h"
#include "upload/job/upload_dialogue.h"
#include "upload/job/upload_view.h"

namespace velarion {

struct UploadRequest {
  ServiceLogin login;
  UploadEntries entries;
  std::optional<TripSnapshot> resumed;  // from the resume records; empty: upload the open trip
  std::chrono::milliseconds stall_limit = kStallLimit;
};

// Sends the trip to the service, registers it and opens its result page. Shows every message and
// error itself, and has disconnected when it returns. Unless the trip is published, the resume
// records stay.
UploadResult UploadTrip(Workspace& workspace, const UploadRequest& request, UploadView& view);

}  // namespace velarion
