#pragma once

#include <chrono>
#include <optional>

#include "trip/workspace.h"
#include "upload/account/service_login.h"
#include "upload/account/upload_entries.h"
#include "upload/job/trip_snapshot.h"
#include "upload/job/upload_dialogue.h"
#include "upload/job/upload_view.h"

namespace velarion {

struct UploadRequest {
  ServiceLogin login;
  UploadEntries entries;
  std::optional<TripSnapshot> resumed;  // from the resume records; empty: upload the open trip

  // How long a transfer or a record may stand still before it counts as failed.
  std::chrono::milliseconds stall_limit{16100};
};

// Sends the trip to the service, registers it and opens its result page. Shows every message and
// error itself, and has disconnected when it returns. Unless the trip is published, the resume
// records stay.
UploadResult UploadTrip(Workspace& workspace, const UploadRequest& request, UploadView& view);

}  // namespace velarion
