#include "upload/job/registration.h"

#include <fmt/core.h>

#include "net/http.h"
#include "upload/account/database.h"
#include "upload/account/reply_items.h"
#include "upload/copies/publication.h"
#include "upload/job/story_records.h"

namespace velarion {
namespace {

// The first item of the page's reply. `if_silent` stands in for a reply without items.
int LookUp(const ServicePages& pages, std::string_view page,
           std::initializer_list<QueryValue> query, std::optional<int> if_silent = std::nullopt) {
  const std::vector<std::string> items = SplitReplyItems(pages.Request(page, query));
  const std::optional<int> id = items.empty() ? if_silent : IntegerItem(items, 0);
  if (!id) throw NetworkError(fmt::format("{}: The reply holds no id", pages.Address(page)));
  return *id;
}

int LookUpPlace(const ServicePages& pages, const UploadEntries& entries, bool overseas) {
  if (overseas) return LookUp(pages, "zoz_country.php", {{"country_name", entries.country.text}});
  return LookUp(pages, "zoz_hot_id.php",
                {{"hotname", entries.scenic_spot.text}, {"city_name", entries.city.text}});
}

int LookUpBigCategory(const ServicePages& pages, std::string_view name, bool overseas) {
  if (overseas) return LookUp(pages, "zoz_new_big1.php", {{"name", name}});
  return LookUp(pages, "zoz_big_id.php", {{"big_name", name}});
}

int LookUpSmallCategory(const ServicePages& pages, std::string_view name, bool overseas) {
  if (overseas) return LookUp(pages, "zoz_new_small1.php", {{"name", name}});
  return LookUp(pages, "zoz_small_id.php", {{"small_name", name}}, 0);
}

}  // namespace

Registration::Registration(const Upload& upload, const ServiceSettings& service,
                           const RegionalFormats& formats, std::chrono::milliseconds stall_limit,
                           UploadView& view)
    : upload_(upload),
      service_(service),
      formats_(formats),
      stall_limit_(stall_limit),
      view_(view),
      pages_{.base_url = service.service_base_url} {}

void Registration::Run(DateTime local_time) {
  if (!map_posted_) {
    view_.ShowProgress(80);
    Post("zoz_map_01_post.php", MapRecordPost(upload_, LookUpRegion(), local_time, formats_));
    map_posted_ = true;
  }
  view_.ShowProgress(90);
  if (!new_map_id_) new_map_id_ = LookUpMapId();
  PostStories();
  view_.ShowProgress(0);
}

int Registration::ResultMapId() const {
  try {
    if (!upload_.resumed) return LookUpMapId();
    const std::vector<std::string> rows =
        QueryFirstColumn(service_.domestic_database, "SELECT MAX(MID) FROM map_01 WHERE uid = ?",
                         {std::to_string(upload_.login.uid)});
    return IntegerItem(rows, 0).value_or(new_map_id_.value());
  } catch (const NetworkError&) {
    return new_map_id_.value();
  }
}

RegionIds Registration::LookUpRegion() {
  const UploadEntries& entries = upload_.entries;
  const bool overseas = IsOverseas(upload_);
  if (!place_id_) place_id_ = LookUpPlace(pages_, entries, overseas);
  if (!big_category_id_) {
    big_category_id_ = LookUpBigCategory(pages_, entries.big_category.text, overseas);
  }
  if (!small_category_id_) {
    small_category_id_ = LookUpSmallCategory(pages_, entries.small_category.text, overseas);
  }
  return {*place_id_, *big_category_id_, *small_category_id_};
}

int Registration::LookUpMapId() const {
  return LookUp(pages_, "zoz_map01_max.php", {{"name", std::to_string(upload_.login.uid)}});
}

void Registration::PostStories() {
  const std::vector<FormRecord> stories = StoryRecordPosts(
      upload_, *new_map_id_, RemoteFolderUrl(service_, upload_.login.user_id, upload_.folder.name),
      formats_);
  for (; stories_posted_ < stories.size(); ++stories_posted_) {
    view_.ShowProgress(static_cast<int>(100 * stories_posted_ / stories.size()));
    Post("zoz_map_story.php", stories[stories_posted_]);
  }
}

void Registration::Post(std::string_view page, const FormRecord& record) const {
  Fetch({.address = pages_.Address(page),
         .post_body = EncodeForm(record),
         .patience = stall_limit_,
         .on_progress = [this](size_t, size_t) { return !view_.IsClosing(); }});
}

}  // namespace velarion
