#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/regional_formats.h"
#include "net/service_settings.h"
#include "upload/account/service_pages.h"
#include "upload/job/form_record.h"
#include "upload/job/map_record.h"
#include "upload/job/upload.h"
#include "upload/job/upload_view.h"

namespace velarion {

// Enters a trip whose files are on the server into the service's records: the lookups, the map
// record, its id, and one story record for each photo. What it refers to must outlive it.
class Registration {
 public:
  Registration(const Upload& upload, const ServiceSettings& service, const RegionalFormats& formats,
               std::chrono::milliseconds stall_limit, UploadView& view);

  // Blocks, and throws NetworkError. Another call goes on with the request that has failed, so
  // that nothing is posted twice.
  void Run(DateTime local_time);

  // The id of the account's latest trip, read once more after Run: from the id page, or after a
  // resume from the database. Where that fails, the id that Run has read.
  int ResultMapId() const;

 private:
  RegionIds LookUpRegion();
  int LookUpMapId() const;
  void PostStories();
  void Post(std::string_view page, const FormRecord& record) const;

  const Upload& upload_;
  const ServiceSettings& service_;
  const RegionalFormats& formats_;
  const std::chrono::milliseconds stall_limit_;
  UploadView& view_;
  const ServicePages pages_;

  std::optional<int> place_id_;
  std::optional<int> big_category_id_;
  std::optional<int> small_category_id_;
  bool map_posted_ = false;
  std::optional<int> new_map_id_;
  size_t stories_posted_ = 0;
};

}  // namespace velarion
