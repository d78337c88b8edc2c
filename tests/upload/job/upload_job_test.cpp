/*
 * Runs whole upload jobs against FTP and HTTP relays and a service, then compares the commands,
 * page requests, stored files and opened browser addresses with exact expectations. A test first
 * adjusts the upload, the login or an FTP rule, then runs the job and reads what the relays
 * recorded. Resume tests interrupt a run first, because the records it leaves are what the next
 * run continues from. The database tests add a local database whose port must be known before the
 * fixture is built.
 */
#include <fmt/core.h>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"
#include "job_fixture.h"
#include "net/http.h"
#include "support/local_database.h"
#include "upload/account/database.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::UnorderedElementsAre;

struct UploadJob : JobFixture {
  using JobFixture::JobFixture;

  // Keeps request order and repeats, so an index into http.Posts() matches the same position in
  // this list.
  std::vector<std::string> PagesRequested() const {
    std::vector<std::string> targets;
    for (const HttpRelay::Post& post : http.Posts()) targets.push_back(post.target);
    return targets;
  }

  // Leaves the records of an upload that could not connect.
  void Interrupt() {
    // The rule has to be cleared again before the resume, or the next run would be cut off at USER
    // too.
    ftp.SetRule(FtpRelay::At("USER", {FtpFault::kHangUp}, 1, 99));
    ExpectStopped(Run(), {"Please link again!!"});
    ftp.SetRule({});
    UseResumeRecords();
  }

  // The result page as the browser gets it, past the relay.
  std::string ResultPage(std::string_view from = "?", std::string_view to = "?") const {
    // Cutting at "check_" drops the scheme and host, so the rest can be put on the service's own
    // address. With the defaults, "?" is replaced by itself and the address stays as opened; other
    // arguments alter one part of the query. With no page opened, at(0) throws.
    const std::string& address = test.launcher.opened.at(0);
    return Fetch({service.Address(ReplaceFirst(address.substr(address.find("check_")), from, to))});
  }
};

TEST_F(UploadJob, PublishesAPhotoTrip) {
  ExpectPublished(Run());

  const std::string f = FolderName();
  EXPECT_THAT(ftp.Arguments("USER"), ElementsAre("upload"));
  EXPECT_THAT(ftp.Arguments("MKD"), ElementsAre("www//alice", f, "LOGO"));
  // Order matters here: the text and pages come first, then the photos one size after another, the
  // thumbnail, and last the logos, whose lower-case names differ from the photos' "1.JPG".
  EXPECT_THAT(ftp.Arguments("STOR"),
              ElementsAre(f + ".txt", f + ".html", f + "photo.html", f + "blog.html",
                          f + "pda.html", f + "pda1.html", "1.JPG", "2.JPG", "1-1.JPG", "2-1.JPG",
                          "1-2.JPG", "2-2.JPG", f + ".jpeg", "1.jpg", "2.jpg"));
  EXPECT_EQ(ReadFile(www / "alice" / (f + "photo.html")), "<html>trip_photo.html</html>");
  // Logos are numbered by how many are stored, not by their slot: the picture at index 2 becomes
  // 2.jpg.
  EXPECT_EQ(ReadFile(www / "alice/LOGO/2.jpg"), ReadFile(upload.entries.logos[2].picture));
  EXPECT_THAT(PagesRequested(),
              ElementsAre("zoz_hot_id.php?hotname=Jiufen&city_name=New%20Taipei",
                          "zoz_big_id.php?big_name=Sport", "zoz_small_id.php?small_name=Sailing",
                          "zoz_map_01_post.php", "zoz_map01_max.php?name=1", "zoz_map_story.php",
                          "zoz_map_story.php", "zoz_map01_max.php?name=1", "renew_rss.php"));
  // Index 3 is zoz_map_01_post.php in the list above.
  EXPECT_THAT(http.Posts()[3].body, HasSubstr("&Keyword4=201&big_class1=2&small_class1=204&"));
  // The ampersand in the password must be encoded, since a bare one would end the pwd parameter.
  EXPECT_THAT(test.launcher.opened,
              ElementsAre("http://" + http.Host() +
                          "/check_from_mapper.php?ID=alice&pwd=p%26ss%20word&mid=1&trackurl=" + f));
  // A first-time publication keeps all its local pages, unlike a resume.
  EXPECT_THAT(FolderContents(program / "html"),
              UnorderedElementsAre(Key("trip.html"), Key("trip_photo.html"), Key("trip_blog.html"),
                                   Key("trip_pda.html")));
}

TEST_F(UploadJob, TheServiceShowsTheTripToItsOwnerAndServesOnlyTheWebRoot) {
  upload.entries.story = "<script>";
  ExpectPublished(Run());

  const std::string f = FolderName();
  EXPECT_THAT(ResultPage(), AllOf(HasSubstr("&lt;台北&gt; &amp; more"), Not(HasSubstr("<script")),
                                  HasSubstr("href=\"/alice/" + f + ".html\""),
                                  HasSubstr("src=\"/images/" + f + ".jpeg\"")));
  // Changing the end of the password, or the map id from 1 to 2, must each be enough to get the
  // page refused.
  EXPECT_THROW(ResultPage("word", "guess"), NetworkError);
  EXPECT_THROW(ResultPage("mid=1", "mid=2"), NetworkError);
  // Doubled slashes still lead to the stored photo, which is the reduced copy.
  EXPECT_EQ(Fetch({service.Address("/alice//" + f + "//1.JPG")}),
            ReadFile(upload.trip.photos[0].copies.reduced));
  // Once %2F is decoded this path climbs out of the web root to the service's database file, so
  // the request has to fail.
  EXPECT_THROW(Fetch({service.Address("alice/..%2F..%2F..%2Fservice.sqlite")}), NetworkError);
  EXPECT_THROW(Fetch({service.Address("zoz_map_01_post.php"), "uid=9&urladdress=a"}), NetworkError);
}

TEST_F(UploadJob, PublishesATrackWithAThumbnailOnlyWhenOneIsPicked) {
  // Taken before Use switches to the track, while upload still holds the photo trip.
  const std::filesystem::path picture = upload.trip.photos[2].copies.reduced;
  Use(SampleTrackUpload(program));
  ExpectPublished(Run());
  std::string f = FolderName();
  EXPECT_THAT(ftp.Arguments("STOR"), ElementsAre(f + ".txt", f + ".html", f + "blog.html"));

  upload.entries.thumbnail = picture;
  ExpectPublished(Run());
  // The folder name is asked for again because f belongs to the first run. The extension follows
  // the picked picture.
  EXPECT_THAT(FolderContents(www / "images"), ElementsAre(Key(FolderName() + ".jpg")));
}

TEST_F(UploadJob, AnOverseasWebAlbumTripSendsNoPhotos) {
  ReplaceFile(upload.trip.pages.main_page, "<title>trippicasa</title></html>\r\n");
  upload.trip.web_album_photos = {
      {.photo_name = "3.jpg", .s288_www_url = "http://a/3.jpg", .picasa_photo_name = "3.jpg"}};
  upload.entries.region = RegionKind::kOverseas;
  Interrupt();
  ExpectPublished(Run());

  EXPECT_THAT(http.Posts().at(6).body, HasSubstr("savedir=http%3A%2F%2Fa&pic=3.jpg"));
  EXPECT_THAT(PagesRequested(), testing::IsSupersetOf({"zoz_country.php?country_name=South%20Korea",
                                                       "zoz_new_big1.php?name=Sport",
                                                       "zoz_new_small1.php?name=Sailing"}));
}

TEST_F(UploadJob, NumbersLogosPastThoseThatWouldBeOverwritten) {
  EnsureFolder(www / "alice/LOGO");
  for (const char* name : {"1.jpg", "4.jpg"}) ReplaceFile(www / "alice/LOGO" / name, "old");
  ExpectPublished(Run());

  // With 1.jpg and 4.jpg already there, the two logos become 5.jpg and 6.jpg; the gap at 2 and 3
  // is not filled.
  EXPECT_THAT(FolderContents(www / "alice/LOGO"),
              ElementsAre(Key("1.jpg"), testing::Pair("4.jpg", "old"), Key("5.jpg"), Key("6.jpg")));
  EXPECT_THAT(http.Posts()[3].body,
              AllOf(HasSubstr("logo1_name=5.jpg"), HasSubstr("logo3_name=6.")));
}

TEST_F(UploadJob, OnAWindowsServerTheHomeFolderLiesInTheLoginFolder) {
  Use(SampleTrackUpload(program));
  ftp.SetRule(FtpRelay::At("SYST", {FtpFault::kReply, "215  Windows_NT"}));
  EXPECT_TRUE(Run().published);
  EXPECT_TRUE(FileExists(www / "../alice" / (FolderName() + ".txt")));
}

TEST_F(UploadJob, AResumeUsesTheSecondAccountAndRemovesThePagesMadeForIt) {
  Interrupt();
  ftp.SetRule(FtpRelay::At("STOR 1.JPG", {FtpFault::kHangUp}));
  ExpectPublished(Run({true}));

  // USER appears twice because the hang-up at the first photo forces a second login, which uses
  // the same account.
  EXPECT_THAT(ftp.Arguments("USER"), ElementsAre("fnaqvjjcyt", "fnaqvjjcyt"));
  EXPECT_THAT(FolderContents(www / "alice/LOGO"), ElementsAre(Key("1.jpg"), Key("2.jpg")));
  EXPECT_THAT(PagesRequested(), Not(Contains("renew_rss.php")));
  EXPECT_THAT(test.launcher.opened, ElementsAre(HasSubstr("&mid=1&")));
  EXPECT_THAT(FolderContents(program / "html"),
              ElementsAre(Key("trip.html"), Key("trip_photo.html")));
}

TEST_F(UploadJob, AResumeMakesTheHomeFolderOnlyForAnAccountOfLevelOne) {
  Interrupt();
  upload.login.level = 2;
  ExpectPublished(Run());
  // At level 2 the home folder is missing from the list, so only the trip folder and LOGO are
  // made.
  EXPECT_THAT(ftp.Arguments("MKD"), ElementsAre(FolderName(), "LOGO"));
}

// The paths come from a file that anyone can edit: only the program's own pages of those kinds go.
TEST_F(UploadJob, AResumeRemovesNoFileThatIsNotOneOfItsPages) {
  // The first path has a fitting name ending but lies outside the page folder; the second lies in
  // the right folder but has an unfit name.
  upload.trip.pages.blog_page = test.folder / "mine_blog.html";
  upload.trip.pages.pda_page = program / "html/notes.html";
  upload.entries.logos = {};
  Use(upload);
  Interrupt();
  ExpectPublished(Run());
  EXPECT_TRUE(FileExists(upload.trip.pages.blog_page));
  EXPECT_TRUE(FileExists(upload.trip.pages.pda_page));
  EXPECT_THAT(ftp.Arguments("MKD"), Not(Contains("LOGO")));

  // The first path names a page of one kind in the folder of the other. The second starts with the
  // html folder as text, yet its ".." leads out of it.
  upload.trip.pages.blog_page = program / "path_html/trip_blog.html";
  upload.trip.pages.pda_page = program / "html/../trip_pda.html";
  // Without this reset the interrupted run would count as a resume instead of leaving fresh
  // records.
  upload.resumed = false;
  Use(upload);
  Interrupt();
  ExpectPublished(Run());
  EXPECT_TRUE(FileExists(upload.trip.pages.blog_page));
  EXPECT_TRUE(FileExists(upload.trip.pages.pda_page));

  Upload track = SampleTrackUpload(program);
  // The reverse mix: a path page placed in the html folder.
  track.trip.pages.path_blog_page = program / "html/trip_path_blog.html";
  Use(track);
  Interrupt();
  ExpectPublished(Run());
  EXPECT_TRUE(FileExists(track.trip.pages.path_blog_page));
}

struct WithDatabase {
  // Account 1 has ids 70 and 77, and account 2 has the higher 90. Only a query that both filters
  // by account and takes the latest gives 77.
  LocalDatabase database{
      "CREATE TABLE map_01 (MID INT, uid INT);\nINSERT INTO map_01 VALUES (70,1), (77,1), (90,2);"};
};

// Bases are constructed in the order listed, so the database is already running when its port is
// passed to UploadJob.
struct ResumeJob : WithDatabase, UploadJob {
  ResumeJob() : UploadJob("DatabasePort=" + std::to_string(database.port()) + "\n") {}
};

// The account's latest map record, asked with the account as a parameter. Where the answer is
// missing, the id that the registration has read stands in, and the trip is published.
TEST_F(ResumeJob, ReadsTheMapIdFromTheDatabase) {
  Use(SampleTrackUpload(program));
  Interrupt();
  ExpectPublished(Run());
  EXPECT_THAT(test.launcher.opened, ElementsAre(HasSubstr("&mid=77&")));
  EXPECT_THAT(FolderContents(program / "path_html"), ElementsAre(Key("trip_path.html")));

  // The first change leaves a query without rows, the second a query that fails; both must end in
  // the same fallback.
  for (const char* change : {"DELETE FROM map_01 WHERE uid = 1", "DROP TABLE map_01"}) {
    SCOPED_TRACE(change);
    QueryFirstColumn(database.settings(), change);
    upload.resumed = false;
    // The previous resume removed some local pages, so they are written again before the next
    // round.
    WriteSampleFiles(upload);
    Interrupt();
    ExpectPublished(Run());
    EXPECT_THAT(test.launcher.opened,
                ElementsAre(HasSubstr(fmt::format("&mid={}&", trips_published))));
  }
}

TEST_F(UploadJob, StoresNothingWhenALocalFileIsMissingOrUnfit) {
  for (const auto& file : {upload.trip.track_text, upload.trip.pages.pda_page,
                           upload.trip.photos[2].copies.pda, upload.entries.logos[2].picture}) {
    RemoveFile(file);
    ExpectStopped(Run(), {FileError("read", file, ENOENT).what()});
    // Restores the removed file, so that the next round fails on its own file alone.
    WriteSampleFiles(upload);
  }
  // The picture does exist under this name, so the line break in the name is the only reason to
  // stop.
  upload.entries.thumbnail = program / "a.j\npg";
  ReplaceWithCopy(upload.trip.photos[0].copies.reduced, upload.entries.thumbnail);
  EXPECT_FALSE(Run().published);
  EXPECT_THAT(test.prompts.questions, IsEmpty());
  EXPECT_THAT(ftp.Arguments("STOR"), IsEmpty());
}

TEST_F(UploadJob, DoesNotConnectWithoutAGroupOrWithAnUnfitAccountId) {
  // An empty id or ".." would not name a folder of its own, a slash or backslash would name a
  // nested one, and a line break would end the FTP command and begin another.
  for (const char* id : {"", "..", "a/b", "a\\b", "a\r\nDELE b"}) {
    upload.login.user_id = id;
    ExpectStopped(Run(), {"The account id cannot name a folder"});
  }
  // A valid login is put back so that the missing group is the only cause left.
  upload.login = login;
  upload.entries.group_id.reset();
  ExpectStopped(Run(), {"Please select a group."});
  EXPECT_THAT(ftp.Arguments("USER"), IsEmpty());
  // Searches the contents of the files in the program folder, since a stopped run must not leave
  // the password there in readable form.
  for (const auto& [name, bytes] : FolderContents(program)) {
    EXPECT_THAT(bytes, Not(HasSubstr(login.password))) << name;
  }
}

}  // namespace
}  // namespace velarion
