/*
 * Makes the sample uploads whose values the job tests expect in literal form, and the files that
 * belong to them. The photo trip is built on the track and replaces its pages, so the login, the
 * statistics and the folder are the same in both. Making an upload touches no disk: its paths may
 * lead nowhere, as below the default /p, until WriteSampleFiles is called with it. A changed value
 * here changes the expected text in several tests.
 */
#include "sample_upload.h"

#include "base/file_replacement.h"
#include "base/files.h"
#include "support/jpeg_builder.h"

namespace velarion {
namespace {

// The samples share the count 7, so the numbers 1 and 2 under which they are sent can only come
// from their order.
PagePhoto SamplePhoto(const std::filesystem::path& program, const std::string& name,
                      GeoPoint position, int hour) {
  const std::filesystem::path folder = program / "photo_tmp";
  return {.count = 7,
          .photo_name = name,
          .copies = {folder / name, folder / ("S-" + name), folder / ("P-" + name), {640, 480}},
          .size = PixelSize{4000, 3000},
          .position = position,
          .camera_time = *MakeDateTime({2015, 12, 10, hour, 0, 0})};
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
  // Pages that the kind of trip lacks and unused logo slots have empty paths.
  if (file.empty()) return;
  EnsureFolder(file.parent_path());
  ReplaceFile(file, bytes);
}

}  // namespace

// The keyword, the headline and the password hold characters that need care in a form. The
// statistics are stored rounded: 0.25 becomes 0.2 and 12'345 becomes 12.3. The folder name joins
// the date, the address without its dots and the time: 20151211192168120090503.
Upload SampleTrackUpload(const std::filesystem::path& program) {
  return {.login = {.uid = 15, .user_id = "alice", .password = "p&ss word", .level = 1},
          .entries = {.group_index = 2,
                      .group_id = 3,
                      .keyword = "a, b",
                      .headline = "<台北> & more",
                      .city = {1, "New Taipei"},
                      .scenic_spot = {0, "Jiufen"},
                      .country = {1, "South Korea"},
                      .big_category = {1, "Sport"},
                      .small_category = {3, "Sailing"}},
          .trip = {.start = *MakeDateTime({2015, 12, 10, 0, 0, 0}),
                   .end = *MakeDateTime({2015, 12, 10, 17, 30, 5}),
                   .statistics = TripStatistics::Of({.max_speed = 0.25,
                                                     .max_height = 170.8F,
                                                     .average_speed = 10,
                                                     .distance_total = 12'345}),
                   .track_text = program / "tripup.txt",
                   .pages = {.track_page = program / "path_html/trip_path.html",
                             .path_blog_page = program / "path_html/trip_path_blog.html"}},
          .photo_zone_label = " (GMT+08:00) ",
          .folder = MakeUploadFolderName(*MakeDateTime({2015, 12, 11, 9, 5, 3}), "192.168.1.20")};
}

Upload SamplePhotoUpload(const std::filesystem::path& program) {
  Upload upload = SampleTrackUpload(program);
  upload.entries.story = "one\ntwo";
  upload.entries.logos[0] = {program / "logophoto/a.jpg", "first", "http://a.test/"};
  // Has a picture but no link, so the map record leaves it out; slot 3, which lacks only the hint,
  // is kept.
  upload.entries.logos[1] = {program / "logophoto/b.jpg", "has no link", ""};
  upload.entries.logos[2] = {program / "logophoto/c.jpg", "", "http://c.test/"};
  // Assigned as a whole, which empties track_page and path_blog_page.
  upload.trip.pages = {.main_page = program / "html/trip.html",
                       .photo_page = program / "html/trip_photo.html",
                       .blog_page = program / "html/trip_blog.html",
                       .pda_page = program / "html/trip_pda.html"};
  // The apostrophe tests escaping, and the negative longitude a position in the west.
  upload.trip.photos = {SamplePhoto(program, "it's.jpeg", {24.775333, 121.002918}, 9),
                        SamplePhoto(program, "left out.jpg", {}, 10),
                        SamplePhoto(program, "3.jpg", {0.5, -0.1278}, 11)};
  upload.trip.photos[0].new_description = "<b>Tea</b>";
  // Without a count the row is not among the NumberedPhotos, so it gets no story, and
  // WriteSampleFiles makes no files for it.
  upload.trip.photos[1].count.reset();
  return upload;
}

void WriteSampleFiles(const Upload& upload) {
  const PagePaths& pages = upload.trip.pages;
  for (const auto& page : {pages.track_page, pages.path_blog_page, pages.main_page,
                           pages.photo_page, pages.blog_page, pages.pda_page}) {
    // The text names the page, so the bytes of two pages differ.
    Write(page, "<html>" + page.filename().string() + "</html>\r\n");
  }
  Write(upload.trip.track_text, "2015/12/10,00:00:00,24.7,121.0\r\n");
  for (const PagePhoto& photo : upload.trip.NumberedPhotos()) {
    for (const auto& copy : {photo.copies.reduced, photo.copies.small, photo.copies.pda}) {
      // The file name goes into the JPEG as the camera make, which tells the three copies of a
      // photo apart.
      Write(copy, MakeJpeg({.make = copy.filename()}));
    }
  }
  // A logo's content is its own path, not a picture; the path converts to std::string implicitly
  // where paths are made of char.
  for (const RelatedLinkSlot& logo : upload.entries.logos) Write(logo.picture, logo.picture);
}

}  // namespace velarion
