/*
 * Drives the commands that write, show and preview a trip's pages, and checks both the files on
 * disk and what the user would get to see. A test stages a track and photos, runs a command, then
 * reads the written page together with the maps, questions and opened pages that the workspace
 * recorded. Staging comes first, since a command works on what the trip holds at that moment. A
 * file fault lasts as long as its FileFaults object, so some tests open a block to end the fault
 * before they go on.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"
#include "pages/escaping.h"
#include "pages/page_markers.h"
#include "support/file_faults.h"
#include "support/jpeg_builder.h"
#include "support/staged_trip.h"
#include "support/track_builder.h"
#include "trip/pages/blog_pages.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/pages/preview.h"
#include "trip/pages/start_map.h"
#include "trip/pages/track_pages.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each occurrence is replaced by itself without its first character, so the text shrinks by one
// character for each: "a\r\nb\r\n" goes from 6 characters to 4 when "\r\n" is counted, which gives
// 2. The part must not be empty, because substr(1) would then throw.
size_t Count(std::string_view text, std::string_view part) {
  return text.size() - ReplaceAll(text, part, part.substr(1)).size();
}

// The references bind to members declared before them, so test has to stay first. The settings are
// chosen to show up in the pages: the key holds an ampersand, which an address must escape, and
// the decimal comma tells numbers written for the reader from numbers written for a script.
struct PageCommands : testing::Test {
  TestWorkspace test{
      {},
      "[Service]\nMapApiBase=maps.example\nServiceMapKey=a&b\nInternationalBaseAddress=abroad\n",
      {.decimal_separator = ','}};
  Workspace& workspace = test.workspace;
  Trip& trip = workspace.trip;
};

TEST_F(PageCommands, StartPageIsShownAgainOnlyWhenItWasWritten) {
  // No start page has been written yet, so there is nothing to return to.
  ReturnToStartMap(workspace);
  {
    // On a full disk the page cannot be written, and a page that was not written must not be
    // shown.
    const FileFaults faults(test.folder.path(), FileFaults::FullDisk());
    ShowStartMap(workspace);
  }
  EXPECT_THAT(test.view.maps, IsEmpty());

  ShowStartMap(workspace);
  ReturnToStartMap(workspace);
  const auto page = workspace.folders.program / "GMap_init.html";
  // One entry comes from showing the page, the other from returning to it.
  EXPECT_THAT(test.view.maps, ElementsAre(page, page));
  // The key a&b has to arrive as a%26b, or the ampersand would end it and begin another parameter.
  EXPECT_THAT(ReadFile(page),
              HasSubstr("\"https://maps.example/maps/api/js?v=3&key=a%26b&sensor=false\""));
}

TEST_F(PageCommands, TrackPagesHoldThePointsWhateverTheLocale) {
  TrackGrid points = StagedPoints(2);
  // These values need a sign or rounding: the altitude 123.46 becomes 123.5, and the distance
  // 12350 becomes 12 in the array but 12,4 in the text field.
  points[1] = {.position = {-33.5, -0.25}, .altitude = 123.46, .speed = 12.34, .distance = 12350};
  StageTrack(test, points, "day.one.data");
  WriteTrackPathPages(workspace);

  // Only the last extension is dropped, so day.one.data keeps its inner dot.
  EXPECT_EQ(trip.pages.track_page, workspace.folders.track_pages() / "day.one_path.html");
  const std::string page = ReadFile(trip.pages.track_page);
  // Numbers in the script keep their decimal point under a comma locale, since a comma would split
  // one array element into two. The last point is written twice: two points give three rows, while
  // max stays 1.
  EXPECT_THAT(page, AllOf(HasSubstr("    <title>day.one_path</title>\r\n"),
                          HasSubstr("var pos = [\r\n [25, 121.5, 18.5, 100, 0],\r\n"
                                    " [-33.5, -0.25, 22.8, 123.5, 12],\r\n"
                                    " [-33.5, -0.25, 22.8, 123.5, 12]];"),
                          HasSubstr("var max = 1;"), HasSubstr("id=\"td\" value=\"12,4\""),
                          HasSubstr("<A name='LOGO' HREF=http://abroad/ TARGET=new>"),
                          HasSubstr("id=\"ShowRange\""), Not(HasSubstr("id=\"NORMAL\""))));
  // Each CRLF holds one line feed, so equal counts mean that no line ends in a bare one.
  EXPECT_EQ(Count(page, "\n"), Count(page, "\r\n"));
  EXPECT_THAT(test.view.maps, IsEmpty());
}

TEST_F(PageCommands, NextTrackTakesThePlaceOfTheSmallPageOnly) {
  StageTrack(test, StagedPoints(3), "a.pvx");
  WriteTrackPathPages(workspace);
  StageTrack(test, StagedPoints(3), "b.pvx");
  WriteTrackPathPages(workspace);
  // Running again for the same track has to overwrite its files and add none.
  WriteTrackPathPages(workspace);
  ShowTrackPage(workspace);

  const auto folder = workspace.folders.track_pages();
  // The full page of a.pvx outlives the next track, but its small page is gone.
  EXPECT_THAT(ListFiles(folder), ElementsAre(folder / "a_path.html", folder / "b_path.html",
                                             folder / "b_path_small.html"));
  EXPECT_THAT(test.view.maps, ElementsAre(folder / "b_path_small.html"));
  EXPECT_TRUE(trip.pages_shown);
}

TEST_F(PageCommands, PhotoTableNumbersThePositionedPhotos) {
  StageTrack(test, StagedPoints(30));
  // The old marker number must be cleared, as a photo without a position gets no row in the table.
  StagePhoto(test, "lost.jpg", std::nullopt).marker_index = 7;
  StagePhoto(test, "first.v2.jpg", 10, {854, 1280}).description = "say \"hi\"";
  StagePhoto(test, "own.jpg", std::nullopt).position = GeoPoint{24.5, -0.1234567};
  workspace.options.use_photo_time_zone = true;
  WritePhotoTripPages(workspace);

  // Two of the three photos have a position. photo_row is the index in trip.photos, so own.jpg has
  // row 2 there but index 1 in the table.
  ASSERT_EQ(trip.photo_table.size(), 2);
  const PagePhoto& own = trip.photo_table[1];
  EXPECT_EQ(own.photo_row, 2);
  EXPECT_EQ(own.count, 10);
  // The negative longitude turns into W, and 24.5 degrees into 24 degrees 30 minutes with a
  // decimal comma. The link takes millionths of a degree, cut off and not rounded: -0.1234567
  // gives -123456.
  EXPECT_THAT(own.description, AllOf(testing::StartsWith("<b>N</b> 24&deg;30'0,00&quot <b>W</b> "),
                                     HasSubstr("?goalx=-123456&goaly=24500000&range=1500'")));
  EXPECT_EQ(trip.photo_table[0].new_description, "say &quot;hi&quot;");
  // The picture is scaled to a height of 256: 854 * 256 / 1280 = 170.8, with a decimal point
  // because it is an HTML attribute. The caption ends at the first dot of first.v2.jpg.
  EXPECT_THAT(
      ReadFile(trip.pages.main_page),
      HasSubstr("[\"<b>first</b><br><A href='javascript:window.printScreen(0)'><img src='" +
                FileAddress(trip.photo_table[0].copies.reduced) +
                "' id=pic  border=0  width=170.8 height=256></A><br><small>2024-05-01 08:01:40 "));

  EXPECT_EQ(trip.photos[0].marker_index, std::nullopt);
  // The marker number counts the positioned photos from 0, so the third photo of the trip gets 1.
  EXPECT_EQ(trip.photos[2].marker_index, 1);
  EXPECT_THAT(test.view.maps, ElementsAre(workspace.folders.photo_pages() / "trip_small.html"));
  EXPECT_THAT(test.prompts.questions, ElementsAre(HasSubstr("save longitude and latitude")));
}

TEST_F(PageCommands, UsersTextsAddNoMarkers) {
  using namespace page_marker;
  // These fragments resemble the page's own markup and go into the track's name, a photo's name
  // and a description. Any that reached the page unescaped would raise a count below.
  const std::string markers = "key= speed=3; <CENTER> ['x.replace( <br><img src WIDTH= <title>";
  StageTrack(test, StagedPoints(5), markers + ".pvx");
  StagePhoto(test, markers + ".jpg", 1).description = markers;
  // Unlike the loose fragments, this is a complete link and picture, with a key= of its own in the
  // address.
  StagePhoto(test, "b.jpg", 2).description = "<a href='http://h/?key=1'><img src='http://h/a.jpg'>";
  WritePhotoTripPages(workspace, {.quiet = true});

  for (const auto& file : {trip.pages.main_page, trip.pages.photo_page}) {
    const std::string page = ReadFile(file);
    // Exact counts work both ways: a higher one means that a user's text got through as markup, a
    // lower one that the page lost a marker of its own.
    const std::pair<std::string_view, size_t> expected[] = {
        {kTitleStart, 1}, {kMapKey, 1},          {kSpeedPreset, 1},  {kLogoAnchor, 1},
        {"<CENTER", 1},   {kInfoWindowPhoto, 2}, {kPrintPhoto, 2},   {kGalleryPhotoLeft, 2},
        {kPhoto, 8},      {"WIDTH=", 2},         {kPhotoInArray, 0}, {kPhotoInReplace, 0}};
    for (const auto& [marker, times] : expected) EXPECT_EQ(Count(page, marker), times) << marker;
  }
}

TEST_F(PageCommands, QuietRunLeavesTheShownPageAndItsNumbers) {
  StageTrack(test, StagedPoints(5));
  // This number belongs to a page shown earlier. A quiet run writes the files but must not
  // renumber what the user still has in view.
  StagePhoto(test, "a.jpg", 1).marker_index = 4;
  WritePhotoTripPages(workspace, {.quiet = true});

  EXPECT_TRUE(FileExists(trip.pages.photo_page));
  EXPECT_EQ(trip.photos[0].marker_index, 4);
  EXPECT_THAT(test.view.maps, IsEmpty());
  EXPECT_THAT(test.prompts.questions, IsEmpty());
}

TEST_F(PageCommands, PagesAreReplacedTogetherOrNotAtAll) {
  StageTrack(test, StagedPoints(5));
  StagePhoto(test, "a.jpg", 1);
  WritePhotoTripPages(workspace, {.quiet = true});
  const auto folder = workspace.folders.photo_pages();
  const auto before = FolderContents(folder);

  StagePhoto(test, "b.jpg", 2);
  int writes = 0;
  // The && skips the increment for other calls, so only writes are counted. The first two go
  // through and the third gets ENOSPC, which stops the run halfway, with some of the new pages
  // already written.
  const FileFaults faults(folder, [&](FileCall call) {
    return call == FileCall::kWrite && ++writes == 3 ? ENOSPC : 0;
  });
  EXPECT_THAT([&] { WritePhotoTripPages(workspace); },
              testing::ThrowsMessage<FileError>(HasSubstr("trip_photo.html")));
  EXPECT_EQ(FolderContents(folder), before);
  // Two photos are staged by now, but the table has to go on describing the pages on disk, which
  // know one.
  EXPECT_EQ(trip.photo_table.size(), 1);
  EXPECT_THAT(test.view.maps, IsEmpty());
}

TEST_F(PageCommands, AFolderThatCannotBeMadeStopsThePagesBeforeAnyIsWritten) {
  StageTrack(test, StagedPoints(5));
  StagePhoto(test, "a.jpg", 1);
  const auto folder = workspace.folders.photo_pages();
  {
    const FileFaults faults(folder, [](FileCall call) {
      return call == FileCall::kMakeFolder || call == FileCall::kCreate ? EACCES : 0;
    });
    EXPECT_THAT([&] { WritePhotoTripPages(workspace); },
                testing::ThrowsMessage<Error>("Cannot create " + folder.native() + " directory"));
  }
  EXPECT_FALSE(FileExists(folder));
  // After the failure the trip must not name pages that do not exist, so the paths and the table
  // stay empty.
  EXPECT_TRUE(trip.pages.main_page.empty());
  EXPECT_TRUE(trip.photo_table.empty());
  EXPECT_THAT(test.view.maps, IsEmpty());
  EXPECT_THAT(test.prompts.questions, IsEmpty());
}

TEST_F(PageCommands, PreviewOpensThePageOfWhatIsLoaded) {
  Preview(workspace);
  StageTrack(test, StagedPoints(5));
  WriteTrackPathPages(workspace);
  Preview(workspace);
  StagePhoto(test, "lost.jpg", std::nullopt);
  WritePhotoTripPages(workspace);
  Preview(workspace);
  StagePhoto(test, "a.jpg", 1);
  WritePhotoTripPages(workspace);
  Preview(workspace);
  trip.photos_only = true;
  Preview(workspace);

  const auto folder = workspace.folders.photo_pages();
  // Five previews open three pages. With nothing loaded none opens, and a sole photo without a
  // position adds none. Once a photo has a place the map page opens, and photos_only picks the
  // photo page instead.
  EXPECT_THAT(test.launcher.opened,
              ElementsAre(trip.pages.track_page, folder / "trip.html", folder / "trip_photo.html"));
}

TEST_F(PageCommands, PreviewFirstPlacesThePhotosThatAnEditLeftWithoutAPosition) {
  const auto photo = [&](const char* name, const char* time) {
    return test.folder.Write(name, MakeJpeg({.capture_time = time}));
  };
  // The prompts are scripted before the track is opened: two answers, and one choice of two files.
  // The count of 2 at the end covers the questions of the opening and of the preview together.
  test.prompts.answers = {true, false};
  test.prompts.chosen_files = {
      {photo("a.jpg", "2024:05:01 08:01:00"), photo("b.jpg", "2024:05:01 08:02:00")}};
  OpenTrackFile(workspace,
                {test.folder.Write("walk.pvx", TrackBuilder().Start().Walk(30).bytes())});
  ASSERT_EQ(trip.photo_table.size(), 2);
  // This stands for an edit: a photo loses its position and the flag says that the list has
  // changed. The recorded maps are cleared so that the check below sees only what Preview shows.
  trip.photos[0].position.reset();
  trip.photo_list_edited = true;
  test.view.maps.clear();

  Preview(workspace);
  // The photo without a position takes over that of the other one and is marked as borrowed. The
  // cleared flag shows that the edit has been dealt with.
  EXPECT_EQ(trip.photo_table.at(0).position, trip.photo_table.at(1).position);
  EXPECT_EQ(trip.photos[0].position_state, PositionState::kBorrowed);
  EXPECT_FALSE(trip.photo_list_edited);
  EXPECT_THAT(test.view.maps, IsEmpty());
  EXPECT_EQ(test.prompts.questions.size(), 2);
  EXPECT_THAT(test.launcher.opened, ElementsAre(workspace.folders.photo_pages() / "walk.html"));
}

TEST(PathBlogPage, EachLayoutSizesItsMap) {
  struct Layout {
    LayoutMode mode;
    std::string_view map;
    std::string_view height;
  };
  // The photo layout gives the map no size in its style, while the other two fix it at 825 by 475
  // pixels and use the smaller pair of heights. The line breaks, indents and closing tags are part
  // of the comparison.
  for (const Layout& layout :
       {Layout{LayoutMode::kPhotos, "\r\n<div id=\"mymap\" style=\"overflow-x:hidden\"></div></TD>",
               "(oldExplorer ? 230 : 200)"},
        Layout{LayoutMode::kMapOnly,
               "\r\n<div id=\"mymap\" style=\"width: 825px; height: 475px\"></div></TD>",
               "(oldExplorer ? 210 : 180)"},
        Layout{LayoutMode::kTrackOnly,
               "\r\n    <div id=\"mymap\" style=\"width: 825px; height: 475px\">",
               "(oldExplorer ? 210 : 180)"}}) {
    // A new workspace for each layout keeps a page of the previous one from satisfying the checks.
    TestWorkspace test({.layout_mode = layout.mode});
    StageTrack(test, StagedPoints(3), "trip.pvx");
    WritePathBlogPage(test.workspace);
    const std::filesystem::path& page = test.workspace.trip.pages.path_blog_page;
    EXPECT_EQ(page, test.workspace.folders.track_pages() / "trip_path_blog.html");
    const std::string text = ReadFile(page);
    EXPECT_THAT(text, AllOf(HasSubstr(layout.map), HasSubstr(layout.height),
                            HasSubstr("<title>trip_path_blog</title>")));
    EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n"));
  }
}

}  // namespace
}  // namespace velarion
