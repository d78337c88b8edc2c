/*
 * Makes the upload copies of a trip's four pages in the folder where the pages lie, and replaces
 * photo links by web album addresses. MakeUploadPages chooses names that no page has, writes the
 * copies and removes them again if one fails. Whether the album is used depends on a mark in the
 * main page, which WebAlbumMode finds.
 */
#include "upload/copies/upload_pages.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

const ServiceSettings kService{.service_base_url = "http://tw.test/"};
// Only the first photo has an album address. Its name holds a quote and a blank, which links may
// spell in encoded form.
const Publication kTrip{
    .user_id = "alice",
    .folder_name = "F",
    .headline = "H",
    .web_album_photos = {{.photo_name = "it's a.jpeg", .s288_www_url = "http://album.test/a.jpg"},
                         {.photo_name = "b.jpg"}}};

std::string Page(const std::string& title) {
  return "<title>" + title +
         "</title>\r\n<img src='file:///p/photo_tmp/it%27s%20a.jpeg'>\r\n<TABLE id='BPL'>\r\n\r\n";
}

// The mark goes into the main and photo pages alone, so album links in the blog and PDA copies
// have to result from the mark in the main page.
PagePaths WritePages(const TempFolder& folder, const std::string& name,
                     const std::string& mark = {}) {
  return {.main_page = folder.Write(name + ".html", Page(name + mark)),
          .photo_page = folder.Write(name + "_photo.html", Page(name + mark)),
          .blog_page = folder.Write(name + "_blog.html", Page(name)),
          .pda_page = folder.Write(name + "_pda.html", Page(name))};
}

TEST(UploadPages, TheCopiesLieBesideThePagesUnlessATripHasOneOfTheirNames) {
  // The last three names are those the copies would normally take.
  for (const std::string name : {"Trip", "tmp", "photo", "spda"}) {
    const TempFolder folder;
    const PagePaths named = WritePages(folder, name);
    const PagePaths other = WritePages(folder, "Other");
    const auto pages = FolderContents(folder.path());

    for (const PagePaths& trip : {named, other}) {
      const UploadCopyPaths copies = MakeUploadPages(trip, kService, kTrip);

      // One clash moves the map copy as well: with a trip called "photo" in the folder, tmp.html
      // is not used although it is free. This holds for both trips in the folder.
      EXPECT_EQ(copies.map == folder / "tmp.html", name == "Trip");
      EXPECT_THAT(ReadFile(copies.photo), HasSubstr("'http://tw.test//alice//F//1-1.JPG'"));
      EXPECT_THAT(FolderContents(folder.path()), IsSupersetOf(pages)) << name;
    }
  }
}

TEST(UploadPages, AFailureNamesTheFileAndLeavesNoCopy) {
  const TempFolder folder;
  const PagePaths trip = WritePages(folder, "Trip");
  const auto pages = FolderContents(folder.path());

  // The first file is a page that is read, the second a copy that is written. Copies finished
  // before the failure must be gone too, as the unchanged folder shows.
  for (const char* file : {"Trip_blog.html", "spda.html"}) {
    const FileFaults faults(folder / file, FileFaults::FailCall(1));
    EXPECT_THAT([&] { MakeUploadPages(trip, kService, kTrip); },
                ThrowsMessage<FileError>(HasSubstr(file)));
  }
  EXPECT_EQ(FolderContents(folder.path()), pages);
}

TEST(UploadPages, TheMarkInTheTitleLinksTheBlogAndPdaCopiesToTheAlbum) {
  const TempFolder folder;
  const PagePaths trip = WritePages(folder, "Trip", "picasa");
  // The result is the position, counted from 1, where "Trippicasa" begins: "<title>" takes 7
  // characters, which makes it 8.
  EXPECT_EQ(WebAlbumMode(trip.main_page), 8);

  const UploadCopyPaths copies = MakeUploadPages(trip, kService, kTrip);

  EXPECT_EQ(ReadFile(copies.short_pda),
            "<title>VELARION-H-picasa</title>\n<img src='http://album.test/a.jpg'>\n"
            "<!--BIGPICS--></body></html>");
  EXPECT_THAT(ReadFile(copies.blog), HasSubstr("album.test"));
  // Position 500 is the last that counts; one more blank before the mark gives 0, meaning no
  // album.
  EXPECT_EQ(WebAlbumMode(folder.Write("Trip.html", std::string(499, ' ') + "Trippicasa")), 500);
  EXPECT_EQ(WebAlbumMode(folder.Write("Trip.html", std::string(500, ' ') + "Trippicasa")), 0);
}

TEST(UploadPages, ReplacingAlbumLinksTakesExactNamesAndMarksTheTitleOnce) {
  const TempFolder folder;
  // Neither link may change: b.jpg has no album address, and the other name differs in case.
  const std::string unknown = "<img src='file:///p/b.jpg'><img src='file:///p/IT%27S%20A.jpeg'>";
  folder.Write("pda.html", "<title>T</title>\r\n.replace('file:///p/it&#39;s a.jpeg')" + unknown);

  // The second run finds the title marked and must not add "-picasa" again.
  ReplaceAlbumPhotoLinks(folder.path(), kTrip.web_album_photos);
  ReplaceAlbumPhotoLinks(folder.path(), kTrip.web_album_photos);

  EXPECT_THAT(
      FolderContents(folder.path()),
      testing::ElementsAre(testing::Pair(
          "pda.html", "<title>T-picasa</title>\n.replace('http://album.test/a.jpg')" + unknown)));
}

}  // namespace
}  // namespace velarion
