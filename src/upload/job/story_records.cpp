#include "upload/job/story_records.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "pages/dms.h"
#include "upload/copies/publication.h"
#include "upload/job/remote_names.h"

namespace velarion {
namespace {

// "N 24&deg;46&#39;31.20&quot"
std::string DegreesMinutesSeconds(double value, char positive, char negative) {
  const Dms dms = ToDms(value);
  return fmt::format("{} {}&deg;{}&#39;{}&quot", value < 0 ? negative : positive, dms.degrees,
                     dms.minutes, dms.seconds);
}

std::string ShownTime(DateTime time, std::string_view zone, const RegionalFormats& formats) {
  const CivilTime day = ToCivil(time);
  return fmt::format("{:04}-{:02}-{:02} {} {}", day.year, day.month, day.day, formats.Time(time),
                     zone);
}

void AddLocation(FormRecord& record, std::string_view folder, const std::string& picture,
                 const std::string& pda_picture) {
  record.emplace_back("savedir", folder);
  record.emplace_back("pic", picture);
  record.emplace_back("pic_pda", pda_picture);
}

void AddAlbumLocations(FormRecord& record, const PagePhoto& photo,
                       const WebAlbumPhotoTable& album) {
  for (const WebAlbumPhoto& twin : album) {
    if (twin.photo_name != photo.photo_name || twin.s288_www_url.empty()) continue;
    const std::string stem = twin.picasa_photo_name.substr(0, twin.picasa_photo_name.rfind('.'));
    const std::string_view address = twin.s288_www_url;
    AddLocation(record, address.substr(0, address.rfind('/' + stem)), stem + ".jpg", stem + ".jpg");
  }
}

}  // namespace

std::vector<FormRecord> StoryRecordPosts(const Upload& upload, int map_id,
                                         std::string_view folder_url,
                                         const RegionalFormats& formats) {
  std::vector<FormRecord> records;
  for (const PagePhoto& photo : upload.trip.NumberedPhotos()) {
    FormRecord& record = records.emplace_back();
    record.emplace_back("MID", std::to_string(map_id));
    if (upload.trip.web_album_mode == 0) {
      AddLocation(record, folder_url, RemotePhotoName(records.size(), kReducedPhotoEnding),
                  RemotePhotoName(records.size(), kPdaPhotoEnding));
    } else {
      AddAlbumLocations(record, photo, upload.trip.web_album_photos);
    }
    const auto [latitude, longitude] = photo.position;
    record.insert(record.end(), {{"story", photo.new_description + "<br><br><br>"},
                                 {"x", GeneralNumber(static_cast<float>(latitude))},
                                 {"y", GeneralNumber(static_cast<float>(longitude))},
                                 {"phototime", RecordTime(photo.camera_time, formats)},
                                 {"show_phototime",
                                  ShownTime(photo.camera_time, upload.photo_zone_label, formats)},
                                 {"show_x", DegreesMinutesSeconds(latitude, 'N', 'S') + " "},
                                 {"show_y", DegreesMinutesSeconds(longitude, 'E', 'W') + "<br>"},
                                 {"ifgeophoto", upload.geotags_saved ? "1" : "0"}});
  }
  return records;
}

}  // namespace velarion
