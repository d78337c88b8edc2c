#include "upload/job/map_record.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "base/version.h"
#include "upload/job/remote_names.h"

namespace velarion {
namespace {

const char* SharingCode(SharingMode mode) {
  return mode == SharingMode::kPublic ? "2" : mode == SharingMode::kCommunity ? "6" : "1";
}

const char* DisplayCode(const Upload& upload) {
  if (upload.entries.display_mode == DisplayMode::kPhotoOnly) return "6";
  return upload.trip.IsPhotoTrip() ? "7" : "0";
}

void AddRegion(FormRecord& record, const Upload& upload, const RegionIds& ids) {
  const bool overseas = IsOverseas(upload);
  if (!overseas) record.emplace_back("Keyword3", upload.entries.city.text);
  record.emplace_back(overseas ? "Keyword6" : "Keyword4", std::to_string(ids.place));
  record.emplace_back("big_class1", std::to_string(ids.big_category));
  record.emplace_back("small_class1", std::to_string(ids.small_category));
  if (!overseas) record.emplace_back("Keyword6", "0");
}

void AddLogos(FormRecord& record, const Upload& upload) {
  for (const NumberedLogo& logo : NumberLogos(upload.entries.logos, upload.logo_folder_count)) {
    record.emplace_back(fmt::format("logo{}_name", logo.slot_number), logo.remote_name);
    record.emplace_back(fmt::format("logo{}_url", logo.slot_number), logo.slot.link);
    record.emplace_back(fmt::format("logo{}_hint", logo.slot_number), logo.slot.hint);
  }
}

}  // namespace

bool IsOverseas(const Upload& upload) {
  return upload.trip.IsPhotoTrip() && upload.entries.region == RegionKind::kOverseas;
}

FormRecord MapRecordPost(const Upload& upload, const RegionIds& ids, DateTime local_time,
                         const RegionalFormats& formats) {
  const UploadEntries& entries = upload.entries;
  const TripSnapshot& trip = upload.trip;
  const RemotePageNames pages = PageNamesOf(upload);
  FormRecord record;
  const auto add = [&](const char* key, const std::string& value, bool applies = true) {
    if (applies) record.emplace_back(key, value);
  };

  add("uid", std::to_string(upload.login.uid));
  add("Keyword1", entries.keyword);
  add("smallphoto", RemoteThumbnailName(upload));
  add("upDay", RecordTime(local_time, formats));
  add("urladdress", pages.map);
  add("blogurl", pages.blog);
  add("geotagurl", pages.photo, trip.IsPhotoTrip());
  add("headline",
      entries.headline.empty() ? upload.login.user_id + upload.folder.stamp : entries.headline);
  add("Story", StoryToHtml(entries.story), !entries.story.empty());
  add("shareway", SharingCode(entries.sharing));
  add("replyway", std::to_string(static_cast<int>(entries.replies) + 1));
  add("maxspeed", GeneralNumber(trip.statistics.max_speed));
  add("maxheight", GeneralNumber(trip.statistics.max_altitude));
  add("totaldis", GeneralNumber(trip.statistics.distance));
  add("avgspeed", GeneralNumber(trip.statistics.average_speed));
  add("CLAID", std::to_string(entries.group_id.value()));
  add("countryCode", "TW");
  add("upIP", upload.folder.ip);
  add("track_time_s", RecordTime(trip.start, formats));
  add("track_time_e", RecordTime(trip.end, formats));
  add("displaymode", DisplayCode(upload));
  add("nema", RemoteTrackName(upload));
  add("ori_displaymode", "7");
  add("ap_version", ReplaceAll(ProgramVersion().Text(), ".", ""));
  add("pdaurl", pages.pda, trip.IsPhotoTrip());
  add("pdaurl_half", pages.short_pda, trip.IsPhotoTrip());
  AddRegion(record, upload, ids);
  AddLogos(record, upload);
  return record;
}

}  // namespace velarion
