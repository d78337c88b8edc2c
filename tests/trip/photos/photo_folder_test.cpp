/*
 * Takes photos in a real folder through matching with a track, commenting and renaming, and checks
 * the files on disk as well as the list. SaveComment writes the tag page of a listed photo and
 * ReadTagPage fills a fresh photo from it, so what the tests compare is what survived in the file.
 * Failures are staged with FileFaults, which acts only within its scope; afterwards files and list
 * must be as they were. The fixture loads the track and the camera's clock difference first,
 * because opening photos needs both. The last test runs the program itself on the sample photos
 * and reads the tags with exiftool.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "exif/photo_properties.h"
#include "pages/album/tag_page.h"
#include "pages/album/tag_page_reader.h"
#include "support/file_faults.h"
#include "support/jpeg_builder.h"
#include "support/run_program.h"
#include "support/source_tree.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/photos/comments.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photo_files.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A track of 08:00 to 08:16:30 UTC, and a camera eight hours ahead that says so in its folder.
class PhotoFolder : public testing::Test, protected TestWorkspace {
 protected:
  // The 99 steps cover the 990 seconds from 08:00 to 08:16:30, which makes ten seconds a step. A
  // camera time of 16:05:00 less the eight hours is 08:05:00, or 30 steps into the track. What
  // opening the track said and asked is cleared, so that each test sees only its own messages.
  PhotoFolder() {
    const fs::path track =
        folder.Write("logger/trip.pvx",
                     TrackBuilder().Start({2024, 5, 1, 8, 0, 0}, {-33.0, -70.5}).Walk(99).bytes());
    EXPECT_TRUE(OpenTrackFile(workspace, {track}));
    folder.Write("photos/Photo_Time_Interval.ini",
                 "[Time]\r\nYear=0\r\nMonth=0\r\nDay=0\r\nHour=8\r\nMinute=0\r\nSecond=0\r\n");
    prompts.messages.clear();
    prompts.questions.clear();
  }

  // Within the fixture this name hides the type, which is why the tests write ::velarion::Photo
  // for it. Each path is also kept in files, in the order of creation.
  fs::path Photo(const std::string& name, const std::string& bytes) {
    files.push_back(folder.Write("photos/" + name, bytes));
    return files.back();
  }
  static std::string TakenAt(const char* time) { return MakeJpeg({.capture_time = time}); }

  std::vector<fs::path> files;
};

TEST_F(PhotoFolder, GoodPhotosAreTaggedAndEveryOtherIsNamedOrLeftAlone) {
  const fs::path good = Photo("good.jpg", TakenAt("2024:05:01 16:05:00"));
  const fs::path later = Photo("later.jpg", TakenAt("2024:05:01 16:10:03"));
  const fs::path locked = Photo("locked.jpg", TakenAt("2024:05:01 16:12:00"));
  const fs::path empty = Photo("empty.jpg", "");
  // The first 40 bytes end before the capture time, so this file later counts among the undated
  // ones.
  const std::string cut = TakenAt("2024:05:01 16:06:00").substr(0, 40);
  const fs::path damaged = Photo("damaged.jpg", cut);
  const fs::path undated = Photo("undated.jpg", MakeJpeg());
  const fs::path old = Photo("old.jpg", TakenAt("1999:12:31 23:59:59"));
  const fs::path impossible = Photo("impossible.jpg", TakenAt("2024:02:30 16:05:00"));
  std::map<fs::path, std::string> before;
  for (const fs::path& file : files) before[file] = ReadFile(file);

  prompts.chosen_files = {files};
  prompts.answers = {true, true, true};
  {
    // Only this one file is read-only, so the same run can tag the others and must still report
    // this one.
    const FileFaults read_only(locked, FileFaults::ReadOnly());
    OpenPhotoFiles(workspace);
  }

  // The empty file and the two with unusable dates do not enter the list. The others are in order
  // of time, and the locked photo is among them, since it can be read though not written.
  std::vector<std::string> names;
  for (const auto& photo : workspace.trip.photos) names.push_back(photo.file.filename());
  EXPECT_THAT(names,
              ElementsAre("good.jpg", "later.jpg", "locked.jpg", "damaged.jpg", "undated.jpg"))
      << "the undated ones have the moment of loading, which is later here";
  // The track gains 0.001 degrees of latitude a step. good.jpg lies 300 seconds in, at step 30:
  // -33 + 0.030 = -32.97. later.jpg lies 603 seconds in and gets the point at 600 seconds, step
  // 60: -32.94. A position worked out between two points would be -32.9397, which is outside the
  // tolerance.
  for (const auto& [file, latitude] : {std::pair{good, -32.97}, {later, -32.94}}) {
    const std::optional<GeoPoint> written = ReadPhotoExif(file).position();
    ASSERT_TRUE(written) << file;
    EXPECT_NEAR(written->latitude, latitude, 1e-5);  // hundredths of a second of arc
    EXPECT_NEAR(written->longitude, -70.5, 1e-5);
  }
  for (const fs::path& file : {locked, empty, damaged, undated, old, impossible}) {
    EXPECT_EQ(ReadFile(file), before[file]) << file;
  }
  // The messages are joined into one text, as it matters only which names occur and not how they
  // are spread.
  const std::string all = testing::PrintToString(prompts.messages);
  EXPECT_THAT(all,
              AllOf(HasSubstr("old.jpg"), HasSubstr("impossible.jpg"), HasSubstr("locked.jpg")));
  // As one photo could not be saved, the report of success must not appear.
  EXPECT_THAT(all,
              AllOf(Not(HasSubstr("Save Geotagging Location tags")), Not(HasSubstr("good.jpg"))));
}

}  // namespace
}  // namespace velarion

namespace velarion {
namespace {

TEST_F(PhotoFolder, ACommentComesBackWholeAndTheRestOfThePageStaysItsOwn) {
  const fs::path file = Photo("a.jpg", TakenAt("2024:05:01 16:05:00"));
  workspace.trip.photos = {{.file = file, .photo_name = "a.jpg"}};
  // What is saved, and what opening the photo again gives: typed text as it was typed, markup in
  // the form that every page shows, without what would break the page's own rows.
  const std::pair<std::string, std::string> comments[] = {
      {"plain", "plain"},
      {"two\nlines", "two\nlines"},
      {"a<b", "a<b"},
      {"5 > 3 & 2, \"key=1\" ['x']", "5 > 3 & 2, \"key=1\" ['x']"},
      {"<B>bold</B><BR>and <FONT color=red>red</FONT>",
       R"(<b>bold</b><br>and <font color="red">red</font>)"},
      {"<U>u</U><I>i</I><SPAN style=\"background-color: yellow\">y</SPAN>"
       "<A href=\"https://127.0.0.1:9/\" target=_blank>link</A><UL><LI>one</LI></UL>"
       "<IMG src=\"https://127.0.0.1:9/a.jpg\"><TABLE><TR><TD>cell</TD></TR></TABLE>",
       R"(<u>u</u><i>i</i><span style="background-color: yellow">y</span><a)"
       R"( href="https://127.0.0.1:9/" target="_blank">link</a><ul><li>one</li></ul><IMG)"
       R"( src="https://127.0.0.1:9/a.jpg"><table><tbody><tr><td>cell</td></tr></tbody></table>)"},
      {"<b>bold</b> and </b></td></tr> and </b>", "<b>bold</b> and  and "},
      {"Drag_Lat</td>      <td>&nbsp;<b>1</b></td></tr>\nPic_Class</td>      <td>&nbsp;<b>7</b>",
       "Drag_Lat      \u00A0<b>1</b>\nPic_Class      \u00A0<b>7</b>"},
      {"(Comment)</td>           <td>&nbsp;<b>inner", "(Comment)           \u00A0<b>inner</b>"},
      {"<img src=x onerror=alert(1)>see <script>alert(2)</script>me", "<IMG>see me"},
      {"", ""},
  };
  // All rounds write the same page, and the empty comment has to come last: the step after the
  // loop looks for the empty <b></b> that it leaves behind.
  for (const auto& [comment, kept] : comments) {
    SaveComment(workspace, 0, comment);
    ::velarion::Photo read{.file = file};
    // The fresh photo knows only its file, so all else that it holds afterwards comes from the
    // page.
    ReadTagPage(read);
    EXPECT_EQ(read.description, kept);
    // One of the comments contains text that looks like the Drag_Lat and Pic_Class rows. If the
    // reader took it for the page's own rows, these fields would be set.
    EXPECT_FALSE(read.pic_class || read.position || read.dragged) << comment;
  }

  // A page from elsewhere is read as the safe form too, and the next save keeps that.
  const std::string page =
      ReplaceAll(ReadFile(TagPagePath(file)), "<b></b></td></tr>\r\n      <tr><td>Location",
                 "<b><svg onload=alert(1)><a href=javascript:alert(2)>x</a>"
                 "</b></td></tr>\r\n      <tr><td>Location");
  folder.Write(TagPagePath(file), page);
  ::velarion::Photo planted{.file = file};
  ReadTagPage(planted);
  // The svg element and the link's address are gone, while the link's text stays and a target is
  // added.
  EXPECT_EQ(planted.description, R"(<a target="_blank">x</a>)");
  SaveComment(workspace, 0, planted.description);
  // Saving the cleaned text gives the same text again, so a comment does not change further each
  // time it is read and saved.
  EXPECT_THAT(ReadFile(TagPagePath(file)), HasSubstr(R"(<b><a target="_blank">x</a></b>)"));

  // A hand-set position and an icon survive a comment; an empty position is not 0,0.
  workspace.trip.photos[0].position = GeoPoint{-33.5, -70.25};
  workspace.trip.photos[0].dragged = true;
  workspace.trip.photos[0].pic_class = 3;
  // One save writes the position, the dragged mark and the icon along with the comment, all from
  // the listed photo.
  SaveComment(workspace, 0, "kept");
  ::velarion::Photo read{.file = file};
  ReadTagPage(read);
  EXPECT_EQ(read.position, (GeoPoint{-33.5, -70.25}));
  EXPECT_TRUE(read.dragged);
  EXPECT_EQ(read.pic_class, 3);
}

TEST_F(PhotoFolder, ACommentThatCannotBeWrittenLeavesThePageAndTheListAsTheyWere) {
  const fs::path file = Photo("a.jpg", TakenAt("2024:05:01 16:05:00"));
  workspace.trip.photos = {{.file = file, .photo_name = "a.jpg"}};
  SaveComment(workspace, 0, "first");
  const std::string page = ReadFile(TagPagePath(file));
  // Status and edited mark are reset after the first save, so whatever is found in them at the end
  // comes from the failed one.
  workspace.status = {};
  workspace.trip.photo_list_edited = false;
  {
    const FileFaults read_only(TagPagePath(file).parent_path(), FileFaults::ReadOnly());
    try {
      SaveComment(workspace, 0, "second");
      // Without this line a save that throws nothing would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("a.htm"));
    }
  }
  EXPECT_EQ(ReadFile(TagPagePath(file)), page);
  // The new text may reach the list only when the page has been written; otherwise the list would
  // show a comment that is lost on the next opening.
  EXPECT_EQ(workspace.trip.photos[0].description, "first");
  EXPECT_EQ(workspace.status.kind, StatusKind::kNone);
  EXPECT_FALSE(workspace.trip.photo_list_edited);
}

TEST_F(PhotoFolder, APageFromElsewhereGivesOnlyValuesThatFit) {
  const fs::path file = Photo("a.jpg", "");
  const std::string head = "<tr><td>Comment(Comment)</td>           <td>&nbsp;<b>c</b></td></tr>\n";
  const std::string rows = "1\n2\n3\n4\n5\n";
  const auto page = [&](const char* pic_class, const char* latitude, const char* longitude) {
    return head + rows + "<tr><td>Pic_Class</td>      <td>&nbsp;<b>" + pic_class +
           "</b></td></tr>\n<tr><td>Drag_Lat</td>      <td>&nbsp;<b>" + latitude +
           "</b></td></tr>\n<tr><td>Drag_Lon</td>      <td>&nbsp;<b>" + longitude +
           "</b></td></tr>\n";
  };
  struct Case {
    std::string page;
    std::optional<int> pic_class;
    std::optional<GeoPoint> position;
  };
  // A decimal comma is accepted: -33,5 is read as -33.5. A Pic_Class that does not fit, such as
  // -1, leaves the photo's 9 alone, while an empty cell clears it. One bad coordinate voids the
  // whole position: latitude 91 lies beyond 90, and nan is no place, however good the other value
  // is.
  const Case cases[] = {
      {page("2", "-33,5", "-70.25"), 2, GeoPoint{-33.5, -70.25}},
      {page("-1", "91", "2"), 9, std::nullopt},
      {page("x');alert(1);//", "1", "nan"), 9, std::nullopt},
      {page("", "1);alert(2", "2"), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    folder.Write("photos/tag/a.htm", c.page);
    ::velarion::Photo read{.file = file, .pic_class = 9};
    ReadTagPage(read);
    EXPECT_EQ(read.description, "c");
    // The photo starts with 9, a number that none of the pages contains, so a value that was kept
    // can be told from one that was read.
    EXPECT_EQ(read.pic_class, c.pic_class) << c.page;
    EXPECT_EQ(read.position, c.position) << c.page;
  }

  // A comment without its end: nothing is taken.
  folder.Write("photos/tag/a.htm", "<td>Comment(Comment)</td>           <td>&nbsp;<b>c\n" + rows +
                                       "<tr><td>Pic_Class</td>      <td>&nbsp;<b>2</b>\n");
  ::velarion::Photo read{.file = file, .description = "kept", .pic_class = 9};
  // The comment's row is never closed, and the </b> further down does not count as its end. So
  // even the Pic_Class of 2, which is readable by itself, is not taken.
  ReadTagPage(read);
  EXPECT_EQ(read.description, "kept");
  EXPECT_EQ(read.pic_class, 9);
}

TEST_F(PhotoFolder, RenamingNeverTakesAnotherFilesNameOrLeavesTheFolder) {
  const fs::path a = Photo("a.jpg", TakenAt("2024:05:01 16:05:00"));
  const fs::path b = Photo("b.jpg", TakenAt("2024:05:01 16:06:00"));
  workspace.trip.photos = {{.file = a, .photo_name = "a.jpg"}, {.file = b, .photo_name = "b.jpg"}};
  const std::string b_bytes = ReadFile(b);
  // The name b is taken, a slash would lead to another folder, and a tab is a control character.
  // The backslash is refused too, although Linux allows it in a file name.
  for (const char* name : {"b", "../a", "x/y", "x\\y", "tab\tname"}) {
    EXPECT_FALSE(RenamePhoto(workspace, 0, name)) << name;
    EXPECT_EQ(workspace.trip.photos[0].file, a);
  }
  // Each of the five refusals shows one message, with the same text whatever the reason.
  EXPECT_EQ(prompts.messages, std::vector<std::string>(5, "Have the same name !!"));
  EXPECT_EQ(ReadFile(b), b_bytes);
  // The photo's present name counts as success, but nothing has changed, so the list is not marked
  // as edited.
  EXPECT_TRUE(RenamePhoto(workspace, 0, "a"));
  EXPECT_FALSE(workspace.trip.photo_list_edited);

  {
    const FileFaults faults(folder.path(), FileFaults::ReadOnly());
    EXPECT_THROW(static_cast<void>(RenamePhoto(workspace, 0, "quay")), FileError);
  }
  EXPECT_EQ(workspace.trip.photos[0].file, a);
  // A failed write is thrown to the caller and shows no message of its own, so the count stays at
  // five.
  EXPECT_EQ(prompts.messages.size(), 5U);

  ASSERT_TRUE(RenamePhoto(workspace, 0, "harbour"));
  EXPECT_EQ(workspace.trip.photos[0].file, folder.path() / "photos/harbour.jpg");
  EXPECT_TRUE(FileExists(folder.path() / "photos/harbour.jpg") && !FileExists(a));
}

// The comment and a hand-set position go with the photo, and a later photo of the old name starts
// with none of them.
TEST_F(PhotoFolder, ARenamedPhotoTakesItsTagPageAlong) {
  const fs::path a = Photo("IMG_0001.JPG", TakenAt("2024:05:01 16:05:00"));
  const fs::path b = Photo("IMG_0002.JPG", TakenAt("2024:05:01 16:06:00"));
  // This file differs from b only in its extension, and a tag page is named without it, so both
  // have the same page. The twin is not in the list, so the renaming has to look for it in the
  // folder.
  const fs::path b_twin = Photo("IMG_0002.jpeg", TakenAt("2024:05:01 16:07:00"));
  workspace.trip.photos = {{.file = a, .photo_name = "IMG_0001.JPG"},
                           {.file = b, .photo_name = "IMG_0002.JPG"}};
  workspace.trip.photos[0].position = GeoPoint{-33.1, -70.4};
  workspace.trip.photos[0].dragged = true;
  SaveComment(workspace, 0, "the old harbour");
  SaveComment(workspace, 1, "shared by two");
  const std::string shared_page = ReadFile(TagPagePath(b));

  {
    // Only the folder of the tag pages is read-only. The photo itself could still be renamed, but
    // it must not go without its page, so both keep their old names.
    const FileFaults faults(TagPagePath(a).parent_path(), FileFaults::ReadOnly());
    EXPECT_THROW(static_cast<void>(RenamePhoto(workspace, 0, "harbour")), FileError);
  }
  EXPECT_TRUE(FileExists(a) && FileExists(TagPagePath(a)));
  EXPECT_EQ(workspace.trip.photos[0].file, a);

  ASSERT_TRUE(RenamePhoto(workspace, 0, "harbour"));
  ASSERT_TRUE(RenamePhoto(workspace, 1, "quay"));
  EXPECT_FALSE(FileExists(TagPagePath(a)));
  EXPECT_THAT(ReadFile(TagPagePath(workspace.trip.photos[0].file)), HasSubstr("the old harbour"));
  EXPECT_EQ(ReadFile(TagPagePath(b_twin)), shared_page) << "it is IMG_0002.jpeg's too";
  // As the shared page stays with the twin, the renamed photo has none under its new name.
  EXPECT_FALSE(FileExists(TagPagePath(workspace.trip.photos[1].file)));

  const fs::path next = Photo("IMG_0001.JPG", TakenAt("2024:06:01 09:00:00"));
  workspace.trip.photos.push_back({.file = next, .photo_name = "IMG_0001.JPG"});
  // Comment and position are removed from the list, so that what is found after reading can only
  // come from the page under the new name.
  workspace.trip.photos[0].description.clear();
  workspace.trip.photos[0].position.reset();
  ReadTagPages(workspace);
  EXPECT_EQ(workspace.trip.photos[0].description, "the old harbour");
  EXPECT_EQ(workspace.trip.photos[0].position, (GeoPoint{-33.1, -70.4}));
  // The new photo has the file name that the first one used to have. It would pick up the old
  // harbour's comment and position if the page had been left behind.
  EXPECT_EQ(workspace.trip.photos[2].description, "");
  EXPECT_FALSE(workspace.trip.photos[2].position);
}

}  // namespace
}  // namespace velarion

namespace velarion {
namespace {

TEST(SamplePhotos, MatchTheSampleTrackWithNoClockCorrection) {
  const TempFolder data;
  // The program writes tags into the photos, so it works on copies and the samples stay unchanged.
  fs::copy(SourceTree() / "samples/north-coast-photos", data / "photos");
  // With the data folder set to the temporary one, the run neither depends on the user's own data
  // nor changes it.
  const ProgramResult result = RunProgram(
      "env", {"XDG_DATA_HOME=" + data.path().native(), Folders::OfUser().shipped / "velarion-bench",
              "geotag", SourceTree() / "samples/north-coast.pvx", data / "photos"});
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  // The options give plain decimal degrees, one row for each photo and an order by file name, so
  // the output can be compared as one fixed text.
  const ProgramResult positions = RunProgram(
      "exiftool", {"-q", "-n", "-T", "-fileOrder", "FileName", "-GPSPosition", data / "photos"});
  EXPECT_EQ(positions.output,
            "25.1023333333333 121.548616666667\n25.1763777777778 121.547522222222\n"
            "25.2220805555556 121.636005555556\n25.1313055555556 121.740652777778\n"
            "25.1092916666667 121.844672222222\n25.0435027777778 121.75815\n");
}

}  // namespace
}  // namespace velarion
