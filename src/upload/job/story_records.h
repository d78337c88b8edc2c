#pragma once

#include <string_view>
#include <vector>

#include "upload/job/form_record.h"
#include "upload/job/upload.h"

namespace velarion {

// One record for each numbered photo. `folder_url` is where the trip's own photos are published.
std::vector<FormRecord> StoryRecordPosts(const Upload& upload, int map_id,
                                         std::string_view folder_url,
                                         const RegionalFormats& formats);

}  // namespace velarion
