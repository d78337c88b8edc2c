/*
 * Opens a chosen HTML page in the map view and drops the photos of a web album shown before. The
 * three calls meet an existing page, a missing one and a prompt without a choice, in that order.
 */
#include "trip/map/page_file.h"

#include <gmock/gmock.h>

#include "support/test_workspace.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ShowChosenPage, ShowsTheChosenPageAndForgetsTheAlbumPhotos) {
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  workspace.settings.WriteText("File", "LastLogFile", "/logs/trip.pvx");
  workspace.trip.web_album_photos = {{.photo_name = "a.jpg"}};
  const auto page = test.folder.Write("a page.html", "<p>x</p>");
  test.prompts.chosen_files = {{page}, {test.folder.path() / "gone.html"}, {}};

  ShowChosenPage(workspace);
  ShowChosenPage(workspace);
  ShowChosenPage(workspace);
  // Three prompts but one map: the missing file and the empty choice leave the view alone.
  EXPECT_THAT(test.view.maps, ElementsAre(page));
  EXPECT_THAT(workspace.trip.web_album_photos, IsEmpty());
  ASSERT_EQ(test.prompts.file_choices.size(), 3u);
  EXPECT_EQ(test.prompts.file_choices[0].filter, "html files (*.html)|*.html");
  // The prompt starts at the last log file from the settings.
  EXPECT_EQ(test.prompts.file_choices[0].start, "/logs/trip.pvx");
}

}  // namespace
}  // namespace velarion
