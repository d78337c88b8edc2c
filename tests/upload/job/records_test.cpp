/*
 * Builds the form fields of a trip's map record and of its photo stories from the sample uploads
 * and compares them with literal text. The helpers fix the ids, the time and the base address and
 * join the fields in their order, so a moved or repeated field fails a test as surely as a wrong
 * value. The expected numbers follow from the values in sample_upload.cpp; a change there has to
 * be carried over here.
 */
#include <gmock/gmock.h>

#include "sample_upload.h"
#include "upload/job/map_record.h"
#include "upload/job/story_records.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Keeps the order and repeated keys, which a comparison by key would lose.
std::string Text(const FormRecord& record) {
  std::string text;
  for (const auto& [key, value] : record) text += key + "=" + value + "|";
  return text;
}

// The three ids come out as Keyword4=201, big_class1=2 and small_class1=204, and the time as
// upDay. The page names take their time from the upload's folder instead, hence 090503 beside
// 09:06:00.
std::string MapRecord(const Upload& upload) {
  return Text(MapRecordPost(upload, {201, 2, 204}, *MakeDateTime({2015, 12, 11, 9, 6, 0}), {}));
}

std::vector<FormRecord> Stories(const Upload& upload, const RegionalFormats& formats = {}) {
  return StoryRecordPosts(upload, 42, "http://h//alice//f//", formats);
}

TEST(MapRecord, OfAPhotoTrip) {
  Upload upload = SamplePhotoUpload();
  // Logos are numbered on from the seven taken: slot 1 becomes 8.jpg, slot 2 has no link and takes
  // no number, slot 3 becomes 9.jpg but keeps its keys logo3_*.
  upload.logo_folder_count = 7;
  EXPECT_EQ(MapRecord(upload),
            "uid=15|Keyword1=a, b|smallphoto=20151211192168120090503.jpeg|"
            "upDay=2015/12/11 09:06:00|urladdress=20151211192168120090503.html|"
            "blogurl=20151211192168120090503blog.html|geotagurl=20151211192168120090503photo.html|"
            "headline=<台北> & more|Story=one<br>two|shareway=2|replyway=2|"
            "maxspeed=0.200000002980232|maxheight=170.800003051758|totaldis=12.3000001907349|"
            "avgspeed=18.5|CLAID=3|countryCode=TW|upIP=192.168.1.20|track_time_s=2015/12/10|"
            "track_time_e=2015/12/10 17:30:05|displaymode=7|nema=20151211192168120090503.txt|"
            "ori_displaymode=7|ap_version=32167|pdaurl=20151211192168120090503pda.html|"
            "pdaurl_half=20151211192168120090503pda1.html|"
            "Keyword3=New Taipei|Keyword4=201|big_class1=2|small_class1=204|Keyword6=0|"
            "logo1_name=8.jpg|logo1_url=http://a.test/|logo1_hint=first|"
            "logo3_name=9.jpg|logo3_url=http://c.test/|logo3_hint=|");

  // Overseas, the id 201 moves from Keyword4 to Keyword6, and Keyword3 and Keyword4 are left out.
  upload.entries.region = RegionKind::kOverseas;
  upload.entries.sharing = SharingMode::kCommunity;
  upload.entries.display_mode = DisplayMode::kPhotoOnly;
  EXPECT_THAT(MapRecord(upload),
              AllOf(HasSubstr("pda1.html|Keyword6=201|big_class1=2|small_class1=204|logo1_name"),
                    HasSubstr("|shareway=6|"), HasSubstr("|displaymode=6|")));
}

TEST(MapRecord, OfATrackIsDomesticAndNamesNoPhotoPages) {
  Upload upload = SampleTrackUpload();
  // An empty headline is replaced by the user id with the date and time of the folder.
  upload.entries.headline.clear();
  upload.entries.region = RegionKind::kOverseas;
  upload.entries.sharing = SharingMode::kPrivate;
  EXPECT_THAT(MapRecord(upload),
              AllOf(HasSubstr("|smallphoto=|"),
                    HasSubstr("blog.html|headline=alice20151211090503|shareway=1|"),
                    HasSubstr("|displaymode=0|"),
                    EndsWith("|ap_version=32167|Keyword3=New Taipei|Keyword4=201|big_class1=2|"
                             "small_class1=204|Keyword6=0|")));
}

TEST(FormRecord, TurnsLineEndsIntoBreaksAndEncodesValues) {
  // A lone CR stays as it is, and so does the CR of a CRLF that directly follows an LF.
  EXPECT_EQ(StoryToHtml("a\r\nb\n\nc\n\r\nd\re\n"), "a<br>b<br><br>c<br>\r<br>d\re<br>");
  EXPECT_EQ(EncodeForm({{"a", "1&b=+ é"}, {"a", ""}}), "a=1%26b%3D%2B%20%C3%A9&a=");
}

TEST(StoryRecords, CarryThePhotoNumberAndThePosition) {
  Upload upload = SamplePhotoUpload();
  upload.geotags_saved = true;
  const std::vector<FormRecord> stories = Stories(upload, RegionalFormats::OfLocale("de_DE"));
  // Three rows give two stories: the row without a count is skipped, so 3.jpg is sent as 2.JPG.
  ASSERT_EQ(stories.size(), 2);
  // The German format applies to phototime, while x and y keep the decimal point. The seconds come
  // from the float: 121.002918 is held as 121.0029144, and 0.0029144 * 3600 gives 10.49, not
  // 10.50.
  EXPECT_EQ(
      Text(stories[0]),
      "MID=42|savedir=http://h//alice//f//|pic=1.JPG|pic_pda=1-2.JPG|"
      "story=<b>Tea</b><br><br><br>|x=24.775333404541|y=121.002914428711|"
      "phototime=10.12.2015 09:00:00|show_phototime=2015-12-10 09:00:00  (GMT+08:00) |"
      "show_x=N 24&deg;46&#39;31.20&quot |show_y=E 121&deg;0&#39;10.49&quot<br>|ifgeophoto=1|");
  // The sign turns into W: 0.1278 * 60 = 7.668 minutes, and 0.668 * 60 = 40.08 seconds.
  EXPECT_THAT(Text(stories[1]), AllOf(HasSubstr("|pic=2.JPG|pic_pda=2-2.JPG|story=<br><br><br>|"),
                                      HasSubstr("|show_x=N 0&deg;30&#39;0.00&quot |"
                                                "show_y=W 0&deg;7&#39;40.08&quot<br>|")));
}

TEST(StoryRecords, OfAWebAlbumNameEveryTwinOfThePhoto) {
  Upload upload = SamplePhotoUpload();
  upload.trip.web_album_mode = 300;
  const auto twin = [](const char* name, const char* address) {
    return WebAlbumPhoto{.photo_name = name, .s288_www_url = address, .picasa_photo_name = "3.JPG"};
  };
  // The twin without an address adds no fields. savedir is the address less a trailing 3.JPG, so
  // the last one, which ends otherwise, stays whole.
  upload.trip.web_album_photos = {
      twin("it's.jpeg", ""), twin("S-3.jpg", "http://lh3.test/s72/3.JPG"),
      twin("3.jpg", "http://lh3.test/3/s800/3.JPG"), twin("3.jpg", "http://lh3.test/other")};
  const std::vector<FormRecord> stories = Stories(upload);
  EXPECT_THAT(Text(stories.at(0)), StartsWith("MID=42|story="));
  EXPECT_THAT(Text(stories.at(1)),
              StartsWith("MID=42|savedir=http://lh3.test/3/s800|pic=3.jpg|pic_pda=3.jpg|"
                         "savedir=http://lh3.test/other|pic=3.jpg|pic_pda=3.jpg|story="));
}

}  // namespace
}  // namespace velarion
