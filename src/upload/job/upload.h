#pragma once

#include <chrono>
#include <string>

#include "upload/account/service_login.h"
#include "upload/account/upload_entries.h"
#include "upload/job/trip_snapshot.h"
#include "upload/job/upload_folder.h"

namespace velarion {

// How long a transfer or a record may stand still before it counts as failed.
inline constexpr std::chrono::milliseconds kStallLimit{16100};

// One run of an upload: who publishes what, and under which names. The transfers and the records
// are both derived from it, so they cannot disagree.
struct Upload {
  ServiceLogin login;
  UploadEntries entries;
  TripSnapshot trip;
  bool resumed = false;

  std::string photo_zone_label;  // shown behind each photo's time
  bool geotags_saved = false;
  bool chinese = false;  // the language in which the pages were written

  // Known once the job has connected.
  UploadFolder folder;
  int logo_folder_count = 0;  // the logos are numbered on from it
};

}  // namespace velarion
