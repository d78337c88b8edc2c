/*
 * Tests the commands on a row of the history page: opening its track or pages, copying its track
 * and deleting it, and the loading and saving of the history file behind them. Load writes a small
 * history into the temporary program folder and reads it into the workspace; the commands then
 * take a row by its index. The fake prompts and launcher supply answers and record what was shown,
 * so a test can also prove that nothing was.
 */
#include "trip/tracks/history_commands.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "support/file_faults.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct HistoryCommands : testing::Test, TestWorkspace {
  // The rows are written "job|file|start|end|comment|page|head|".
  void Load(const std::string& rows) {
    // Each bar ends a line, and seven lines make a record. The seven bars in front form a leading
    // record that does not count as a row: two rows written here load as two.
    folder.Write("program/PhotoRecord.csv", ReplaceAll("|||||||" + rows, "|", "\r\n"));
    LoadHistoryFile(workspace);
  }
};

TEST_F(HistoryCommands, ARowOpensAndDeletesItsFileAndBothPages) {
  const auto track = folder.Write("program/PVX/a.pvx", "track");
  const auto path_page = folder.Write("program/path_html/a.html", "page");
  const auto photo_page = folder.Write("program/html/a.html", "page");
  Load("1|a.pvx||||a.html|1|1|b.pvx||||gone.html||");

  OpenHistoryPage(workspace, 0);
  OpenHistoryPage(workspace, 1);
  // Row 0 opens both of its pages, the track's before the photos'. Row 1 adds nothing, since
  // gone.html does not exist.
  EXPECT_THAT(launcher.opened, ElementsAre(path_page, photo_page));

  // The first deletion is declined and must leave the track; the second is confirmed.
  prompts.answers = {false, true};
  DeleteHistoryRow(workspace, 0);
  EXPECT_TRUE(FileExists(track));
  DeleteHistoryRow(workspace, 0);
  EXPECT_FALSE(FileExists(track) || FileExists(path_page) || FileExists(photo_page));
  // Parsed from the file again, which shows that the deletion was saved at once and spared the
  // other row.
  EXPECT_EQ(History(ReadFile(folder / "program/PhotoRecord.csv")).rows().size(), 1U);
}

TEST_F(HistoryCommands, ARowStaysWhileItsFileCannotBeDeleted) {
  folder.Write("program/PVX/a.pvx/inside", "");  // a folder: unlink refuses it
  Load("1|a.pvx|||||1|");
  prompts.answers = {true};
  EXPECT_THROW(DeleteHistoryRow(workspace, 0), FileError);
  // The row goes only after its file, or else a file that is still there would have no row to
  // reach it by.
  EXPECT_EQ(workspace.history.rows().size(), 1U);
}

TEST_F(HistoryCommands, ANameInTheFileLeadsNowhereElse) {
  const auto secret = folder.Write("program/secret", "mine");
  // These create the PVX and html folders. Without them the path through ".." could not be
  // resolved, and the checks would pass for the wrong reason.
  folder.Write("program/PVX/a.pvx", "");
  folder.Write("program/html/a.html", "");
  Load("1|../secret||||../secret|1|");

  OpenHistoryTrack(workspace, 0);
  OpenHistoryPage(workspace, 0);
  SaveHistoryTrackCopy(workspace, 0);
  // The consent lies ready, so a missing answer cannot be what keeps the file.
  prompts.answers = {true};
  DeleteHistoryRow(workspace, 0);
  EXPECT_THAT(prompts.messages, IsEmpty());
  EXPECT_THAT(prompts.file_choices, IsEmpty());
  EXPECT_THAT(launcher.opened, IsEmpty());
  EXPECT_TRUE(FileExists(secret));
}

TEST_F(HistoryCommands, ACopyIsASuccessOnlyWhenItWasMade) {
  const auto track = folder.Write("program/PVX/a.pvx", "track");
  Load("1|a.pvx|||||1|");
  // One choice for each call below: a folder that does not exist, a good target, and the track
  // itself, which must not be emptied by being copied onto itself.
  prompts.chosen_files = {{folder / "no folder/a.pvx"}, {folder / "copy.pvx"}, {track}};
  EXPECT_THROW(SaveHistoryTrackCopy(workspace, 0), FileError);
  EXPECT_THAT(prompts.messages, IsEmpty());

  SaveHistoryTrackCopy(workspace, 0);
  EXPECT_THAT(prompts.messages, ElementsAre("Save success"));
  EXPECT_EQ(ReadFile(folder / "copy.pvx"), "track");
  SaveHistoryTrackCopy(workspace, 0);
  EXPECT_EQ(ReadFile(track), "track");
}

TEST_F(HistoryCommands, ABadFileIsReportedOnceAndNotLost) {
  Load("x|a.pvx|||||1|y|b.pvx|||||1|");
  // Both rows have a job that is no number, but only the first is named, and both are kept.
  EXPECT_THAT(prompts.messages, ElementsAre(HasSubstr("'x'")));
  EXPECT_EQ(workspace.history.rows().size(), 2U);

  workspace.history = {};
  {
    // Lives for this block only, so the save after it could write. It must not, because the
    // history in memory is empty just for want of a successful read, and saving it would wipe out
    // the rows on disk.
    const FileFaults faults(folder / "program/PhotoRecord.csv", FileFaults::FailCall(1));
    LoadHistoryFile(workspace);
  }
  SaveHistoryFile(workspace);
  // One message for the bad job and one for the failed read; the save that was held back adds
  // none.
  EXPECT_EQ(prompts.messages.size(), 2U);
  EXPECT_THAT(ReadFile(folder / "program/PhotoRecord.csv"), HasSubstr("b.pvx"));
}

TEST(HistoryFile, EachLayoutHasItsOwnOrNone) {
  for (const auto layout : {LayoutMode::kPhotos, LayoutMode::kMapOnly, LayoutMode::kTrackOnly}) {
    TestWorkspace test({.layout_mode = layout});
    SaveHistoryFile(test.workspace);
    EXPECT_EQ(FileExists(test.folder / "program/PhotoRecord.csv"), layout == LayoutMode::kPhotos);
    EXPECT_EQ(FileExists(test.folder / "program/VozarAecord.csv"),
              layout == LayoutMode::kTrackOnly);
  }
}

}  // namespace
}  // namespace velarion
