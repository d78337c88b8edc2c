/*
 * Links a trip's written pages to an album of a local photo service, so that they load their
 * pictures from there and not from disk. The fixture writes the pages for two photos; a test then
 * fills the album, fetches its id, links it and looks at the pages, messages and status texts. The
 * pages have to exist before the link, which rewrites them in place. An album that lacks a photo,
 * a failed fetch or an unusable feed must leave them as they were.
 */
#include "trip/pages/web_album_linking.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "net/http.h"
#include "pages/escaping.h"
#include "support/jpeg_builder.h"
#include "support/local_service.h"
#include "support/scripted_server.h"
#include "support/staged_trip.h"
#include "trip/pages/photo_trip_pages.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The order of the members matters: the settings text and the album's folder come from the
// service, and the trip from the workspace. The constructor's body runs after all of them are set
// up. One photo has a name in capitals and the other a space in its name, which tries the matching
// of names and the escaping of addresses.
struct WebAlbumLinking : testing::Test {
  WebAlbumLinking() {
    StageTrack(test, StagedPoints(20));
    StagePhoto(test, "IMG_0012.JPG", 2);
    StagePhoto(test, "two words.jpg", 8, {48, 64});
    WritePhotoTripPages(workspace, {.quiet = true});
  }

  // Puts the reduced copies of the trip's photos into an album of the service, named in lower
  // case as a camera might have named them there.
  void FillAlbum(size_t count = SIZE_MAX) {
    for (const PagePhoto& photo : trip.photo_table) {
      // The comparison comes before the decrement: with a count of 1 the first photo is copied and
      // the second finds 0 and stops. The default is far above the number of photos, so it copies
      // them all.
      if (count-- == 0) break;
      const fs::path copy = photo.copies.reduced;
      test.folder.Write(album / ToLower(copy.filename().string()), ReadFile(copy));
    }
  }

  std::string OnlyAlbumId() {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed
    // fetch or an empty list gives an empty id.
    const auto albums = FetchWebAlbums(workspace, "alice");
    EXPECT_TRUE(albums);
    EXPECT_EQ(albums ? albums->size() : 0, 1);
    return albums && !albums->empty() ? albums->front().id : std::string();
  }

  std::vector<std::string> Pages() {
    return {ReadFile(trip.pages.main_page), ReadFile(trip.pages.photo_page)};
  }

  void Link(const std::string& album_id) {
    LinkWebAlbum(workspace, "alice", album_id,
                 [&](std::string_view text) { statuses.emplace_back(text); });
  }

  LocalService service;
  TestWorkspace test{{}, service.SettingsText()};
  Workspace& workspace = test.workspace;
  Trip& trip = workspace.trip;
  const fs::path album = service.data() / "albums/alice/Trip & 1";
  std::vector<std::string> statuses;
};

TEST_F(WebAlbumLinking, PointsBothPagesAtTheAlbumsPictures) {
  FillAlbum();
  // A plain file beside the album folders must not turn up as an album.
  test.folder.Write(service.data() / "albums/alice/notes.txt", "not an album");
  const auto albums = FetchWebAlbums(workspace, "alice");
  ASSERT_TRUE(albums);
  ASSERT_THAT(*albums, ElementsAre(testing::Field(&WebAlbum::title, "Trip & 1")));

  Link(albums->front().id);

  EXPECT_THAT(test.prompts.messages, ElementsAre("Combine OK"));
  EXPECT_TRUE(trip.web_album_linked);
  EXPECT_THAT(test.launcher.opened, ElementsAre(trip.pages.main_page.string()));
  // The last status text is empty, so no progress message stays behind.
  EXPECT_EQ(statuses.back(), "");
  // Each of the two photos has two entries, one for the small picture, whose name starts with S-,
  // and one for the larger.
  ASSERT_EQ(trip.web_album_photos.size(), 4);
  for (const WebAlbumPhoto& photo : trip.web_album_photos) {
    SCOPED_TRACE(photo.photo_name);
    EXPECT_THAT(photo.s288_www_url,
                HasSubstr(photo.photo_name.starts_with("S-") ? "/s72/" : "/s800/"));
    // The pictures load from the service.
    EXPECT_EQ(Fetch({.address = photo.s288_www_url}),
              ReadFile(album / PercentDecode(photo.picasa_photo_name)));
    for (const std::string& page : Pages())
      EXPECT_THAT(page, HasSubstr("'" + photo.s288_www_url + "'"));
  }
  for (const std::string& page : Pages()) {
    EXPECT_THAT(page, HasSubstr("picasa</title>"));
    EXPECT_THAT(page, Not(HasSubstr("\r\n")));
    // A local address left behind would tie the page to this computer's disk.
    for (const PagePhoto& photo : trip.photo_table) {
      EXPECT_THAT(page, Not(HasSubstr(FileAddress(photo.copies.reduced))));
    }
  }

  // Writing the pages anew brings the local photos back.
  WritePhotoTripPages(workspace, {.quiet = true});
  EXPECT_FALSE(trip.web_album_linked);
}

TEST_F(WebAlbumLinking, LeavesThePagesAsTheyWereWhenTheAlbumFallsShort) {
  FillAlbum(1);
  const std::string id = OnlyAlbumId();
  const auto before = Pages();
  const std::string unknown_id = id + "0";

  // One of the two photos is in the album, and even a partial match must not change the pages.
  Link(id);
  EXPECT_THAT(test.prompts.messages,
              ElementsAre("Some Photos can't match, Please Check Photo info!!"));
  fs::remove_all(album);
  // The folder comes back under the same name, so the id still answers, but its one photo matches
  // none of the trip's.
  test.folder.Write(album / "other.jpg", MakeJpeg());
  Link(id);
  EXPECT_EQ(test.prompts.messages.back(), "All Photos can't match, Please Check Photo info!!");
  Link(unknown_id);
  service.Stop();
  Link(id);
  EXPECT_FALSE(FetchWebAlbums(workspace, "alice"));

  // The first two messages were checked above. The other three come from the unknown id, the link
  // after the service stopped and the list after it stopped: 2 + 3 = 5.
  EXPECT_THAT(std::vector(test.prompts.messages.begin() + 2, test.prompts.messages.end()),
              testing::Each("Cannot fetch the information file"));
  EXPECT_EQ(test.prompts.messages.size(), 5);
  EXPECT_EQ(Pages(), before);
  EXPECT_FALSE(trip.web_album_linked);
  EXPECT_THAT(test.launcher.opened, IsEmpty());
}

TEST_F(WebAlbumLinking, AHostileOrBrokenFeedChangesNothing) {
  const auto before = Pages();
  // The feed uses the name of a real photo, so a refusal has to come from the address and not from
  // a failed match.
  const std::string copy = trip.photo_table.front().copies.reduced.filename().string();
  // The first address has a scheme that runs script. The second is plain http, but its escaped
  // quote decodes to the character that ends the string holding the address in a page.
  const std::string hostile =
      "<?xml version='1.0'?><feed xmlns:media='m'><entry><id>x/albumid/1</id>"
      "<title type='text'>&lt;script&gt;</title><media:group>"
      "<media:thumbnail url='javascript:alert(1)//s288/" +
      copy +
      "' height='1' width='1'/>"
      "<media:thumbnail url='http://a.test/&apos;-alert(1)-&apos;/s288/" +
      copy + "' height='1' width='1'/></media:group></entry></feed>";
  // The second body lacks its last 20 characters: the closing entry and feed tags take 15, and 5
  // more come off the group's closing tag, so the XML is not well-formed.
  for (const std::string& body : {hostile, hostile.substr(0, hostile.size() - 20)}) {
    ScriptedServer server(ScriptedServer::Always(ScriptedServer::Reply(body)));
    TestWorkspace other{{}, "[Service]\nPicasaAddress=" + server.Address() + "\n"};
    // The copied trip keeps the page paths of the first workspace, so a link that went through
    // would change the very files that are compared at the end.
    other.workspace.trip = trip;
    LinkWebAlbum(other.workspace, "alice", "1", [](std::string_view) {});
    EXPECT_THAT(other.prompts.messages, ElementsAre(Not("Combine OK")));
    EXPECT_THAT(other.workspace.trip.web_album_photos,
                testing::Each(testing::Field(&WebAlbumPhoto::s288_www_url, IsEmpty())));
    EXPECT_FALSE(other.workspace.trip.web_album_linked);
  }
  EXPECT_EQ(Pages(), before);
}

}  // namespace
}  // namespace velarion
