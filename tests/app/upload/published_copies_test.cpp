#include <fmt/core.h>

#include "app/pages/served_pages.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "pages/album/album_links.h"
#include "support/jpeg_builder.h"
#include "support/service_account.h"
#include "support/staged_trip.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/pages/track_pages.h"
#include "trip/upload/upload_trip.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Every text that a rule looks for, and some that break a script.
const std::string kMarkers =
    "['x.jpg'] <img src='a.jpg'> key=1\" <CENTER> speed=3; .replace(' WIDTH=1 HEIGHT=2 "
    "<TD width=640> <TABLE id='BPL'> var MapW1 = 1; var MapW = 1; <title> \\ \x1A";

// The pages as the service has them after a real upload.
struct PublishedCopies : ServedPages {
  void StageTrip() {
    StageTrack(test, StagedPoints(40), "it's & <key=>.pvx");
    trip.track->upload_text_file = test.folder.Write("up.txt", "points");
  }

  void WritePhotoTrip() {
    StageTrip();
    StagePhoto(test, "first " + kMarkers + ".jpeg", 1).description = kMarkers;
    StagePhoto(test, "unplaced.jpg", std::nullopt);
    StagePhoto(test, "second.jpg.jpg", 10, {48, 64}).description =
        "<a href='http://link.test/?key=1'>link</a>\n<CENTER>\nspeed=3;\n</CENTER>\n";
    StagePhoto(test, "third 台北 #1%41.JPE", 20, {60, 60});
    WritePhotoTripPages(workspace, {.quiet = true});
  }

  // Returns the pages by the endings of their names.
  std::map<std::string, fs::path> Publish() {
    const fs::path logo = test.folder.Write("logo.jpg", MakeJpeg({.size = {88, 43}}));
    const UploadEntries entries{.group_id = 1,
                                .headline = "</title>" + kMarkers,
                                .logos = {{{logo, "</script>\n" + kMarkers, "http://a.test/'\" \\"},
                                           {logo, "No link", ""},
                                           {logo, "Third", "javascript:alert(1)"}}}};
    UploadView view;
    EXPECT_TRUE(UploadTrip(workspace, {SignUp(service), entries}, view).published)
        << testing::PrintToString(test.prompts.messages);

    std::map<std::string, fs::path> pages;
    for (const fs::path& file : ListFiles(web_root / "alice")) {
      const std::string name = file.stem();
      if (!HasExtension(file, ".html")) continue;
      EXPECT_THAT(ReadFile(file), Not(HasSubstr("file:"))) << name;
      pages[name.substr(std::min(name.size(), name.find_first_not_of("0123456789")))] = file;
    }
    return pages;
  }

  // The numbers of the photos in the HTML that a script expression gives.
  static std::string Numbers(PageProbe& page, std::string_view html) {
    return page.Text(fmt::format(
        R"(Array.from(String({}).matchAll(/img src=.[^'"]*\/(\w+)(-\d)?\.JPG/g), m => m[1]).join())",
        html));
  }

  // Runs the replay right round.
  static void ExpectToPlay(PageProbe& page) {
    HoldTimer(page);
    EXPECT_GT(page.Number("restart(); for (var n = 0; n < 50; ++n) count(); armed.length"), 50);
  }

  // Each logo's distance from the map's right and top edges, and its link.
  static std::string Logos(PageProbe& page) {
    const std::string logos = R"(Array.from(document.querySelectorAll('img[src*="//LOGO//"]')))";
    EXPECT_TRUE(page.WaitUntil(logos + ".every(logo => logo.naturalWidth == 88)"));
    return page.Text(logos + R"(.map(logo => {
        const map = mymap.getBoundingClientRect(), box = logo.getBoundingClientRect();
        return [map.right - box.right, box.top - map.top, logo.parentNode.href];
      }).join(' '))");
  }

  static void ExpectPhotoPages(const std::map<std::string, fs::path>& pages) {
    ASSERT_EQ(pages.size(), 5U);
    for (const auto& [ending, file] : pages) {
      SCOPED_TRACE(ending);
      TestPage page(file);
      EXPECT_THAT(page.Text("document.title"), StartsWith("VELARION-</title>['x.jpg']"));
      EXPECT_EQ(Numbers(page, "contentlist1"), "1,2,3");
      EXPECT_EQ(Numbers(page, "contentlist2"), "1,2,3");
      EXPECT_EQ(Numbers(page, "Array.from(document.images, i => i.outerHTML)").substr(0, 5),
                ending == "pda1" ? "" : "1,2,3");
      EXPECT_TRUE(page.WaitUntilMapIsDrawn());
      Screenshot(page.view, "published_" + ending);
      if (ending == "blog") {
        EXPECT_EQ(page.Text(R"(mymap.offsetWidth + ' ' + Array.from(
            document.querySelectorAll('img[id^=pic]'), i => i.width + 'x' + i.height).join())"),
                  "400 400x300,225x300,225x300");
      }
      if (!ending.starts_with("pda")) {  // those have neither logos nor a replay
        EXPECT_EQ(Logos(page), "8,40,http://a.test/%27%22%20%5C 8,110,");
        ExpectToPlay(page);
      }
      EXPECT_THAT(page.Faults(), IsEmpty());
    }
  }

  const fs::path web_root = service.data() / "ftp/www";
};

TEST_F(PublishedCopies, OfAHostilePhotoTripShowEachPhotoAndLogoInItsPlace) {
  WritePhotoTrip();

  const auto pages = Publish();

  ExpectPhotoPages(pages);
  const fs::path folder = fs::path(pages.at("")).replace_extension();
  EXPECT_EQ(ReadFile(folder / "2.JPG"), ReadFile(trip.photos[2].copies->reduced));
}

TEST_F(PublishedCopies, OfAWebAlbumTripShowTheAlbumsPhotos) {
  WritePhotoTrip();
  for (const PagePhoto& photo : trip.photo_table) {
    for (const fs::path& copy : {photo.copies.reduced, photo.copies.small}) {
      const std::string name = fmt::format("{}{}.JPG", trip.web_album_photos.size() / 2 + 1,
                                           copy == photo.copies.small ? "-1" : "");
      test.folder.Write(web_root / "album" / name, ReadFile(copy));
      trip.web_album_photos.push_back({copy.filename(), service.Address("album/" + name)});
    }
  }
  for (const fs::path& page : {trip.pages.main_page, trip.pages.photo_page}) {
    test.folder.Write(page, LinkAlbumPhotos(ReadFile(page), trip.web_album_photos, kWebAlbumMark));
  }

  const auto pages = Publish();

  ExpectPhotoPages(pages);
  EXPECT_THAT(ListFiles(fs::path(pages.at("")).replace_extension()), IsEmpty());
}

TEST_F(PublishedCopies, OfATrackPlay) {
  StageTrip();
  WriteTrackPathPages(workspace);
  workspace.personal_logos[0] = {test.folder.Write("mine.jpg", MakeJpeg()), "mine.test"};

  const auto pages = Publish();
  EXPECT_THAT(ReadFile(trip.pages.path_blog_page), HasSubstr("mine.jpg"));

  EXPECT_THAT(pages, ElementsAre(testing::Key(""), testing::Key("blog")));
  for (const auto& [ending, file] : pages) {
    TestPage page(file);
    EXPECT_TRUE(page.WaitUntilMapIsDrawn());
    Screenshot(page.view, "published_track_" + ending);
    if (ending == "blog") {
      EXPECT_EQ(page.Number("mymap.offsetWidth"), 400);
    }
    ExpectToPlay(page);
    EXPECT_THAT(page.Faults(), IsEmpty());
  }
}

}  // namespace
}  // namespace velarion
