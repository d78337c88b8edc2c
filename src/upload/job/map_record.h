#pragma once

#include "upload/job/form_record.h"
#include "upload/job/upload.h"

namespace velarion {

// The service's numbers for the names that the user has chosen.
struct RegionIds {
  int place = 0;  // the country of an overseas trip, else the scenic spot
  int big_category = 0;
  int small_category = 0;
};

// A track alone is always filed as domestic: its form offers no region.
bool IsOverseas(const Upload& upload);

// The record of the whole trip. A group must be selected.
FormRecord MapRecordPost(const Upload& upload, const RegionIds& ids, DateTime local_time,
                         const RegionalFormats& formats);

}  // namespace velarion
