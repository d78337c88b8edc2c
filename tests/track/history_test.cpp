/*
 * Checks how the list of imported tracks is read, numbered, sorted and written. The stored text
 * has one cell per line and seven cells per row, with a row of captions first. Tests build it with
 * HistoryOf, change the history, and compare the short strings made by Rows, where a star marks
 * the head of a job.
 */
#include "track/history.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/text.h"
#include "track/track_import.h"

namespace velarion {
namespace {

using testing::ElementsAre;

const History::Captions kCaptions = {"", "File", "Start", "End", "Comment", "Page", ""};

// The rows are written "job|file|start|end|comment|page|head|".
History HistoryOf(const std::string& rows) {
  // The seven bars in front are the empty caption row, without which the first real row would be
  // taken for it.
  return History(ReplaceAll("|||||||" + rows, "|", "\n"));
}

std::vector<std::string> Rows(const History& history) {
  std::vector<std::string> rows;
  for (const HistoryRecord& row : history.rows()) {
    rows.push_back(row.job + row.file_name + (row.head ? "*" : "") + row.comment + row.page_name);
  }
  return rows;
}

TEST(History, ReadsWholeRowsAndRenewsTheHeadMarks) {
  // Job 9 has no file name and job 8 lacks cells, so both are left out and do not count towards
  // the next number, 7 + 1 = 8.
  History history = HistoryOf("3|a||||||3|b||||||7|c||||||7|d||||||9|||||||8|cut off");
  EXPECT_THAT(Rows(history), ElementsAre("3a*", "3b", "7c*", "7d"));
  EXPECT_FALSE(history.BadJobNumber());

  history.Register(std::vector<StoredTrack>{{"e"}}, {});
  EXPECT_EQ(history.rows().back().job, "8");
}

TEST(History, KeepsARowWithABadJobNumber) {
  const History history = HistoryOf("x1|a||||||2|b||||||");
  EXPECT_EQ(history.BadJobNumber(), "x1");
  EXPECT_THAT(Rows(history), ElementsAre("x1a*", "2b*"));
}

TEST(History, WritesOneCellInEachLine) {
  History history;
  const DateTime start = *MakeDateTime({2024, 5, 1, 8, 0, 0});
  history.Register(std::vector<StoredTrack>{{"a.pvx", start, start + std::chrono::hours(1)}}, {});
  // A line break inside a comment would shift all later cells by a line, so it becomes one space.
  history.SetComment(0, "two\r\nlines");
  history.SetPageName("a.pvx", "a.html");
  EXPECT_EQ(
      history.Text(kCaptions),
      "\r\nFile\r\nStart\r\nEnd\r\nComment\r\nPage\r\n\r\n"
      "1\r\na.pvx\r\n2024/05/01 08:00:00\r\n2024/05/01 09:00:00\r\ntwo lines\r\na.html\r\n1\r\n");
}

TEST(History, ANewImportTakesOverCommentsAndPagesByName) {
  History history = HistoryOf("1|a|||+c|+p||1|a1|||+d|||1|a2|||+e|||2|b|||+f|||");
  // The old rows of job 1 go, even a1, which is not imported again. The new job is 2 + 1 = 3.
  history.Register(std::vector<StoredTrack>{{"a"}, {"a2"}, {"a3"}}, {});
  history.Register(std::vector<StoredTrack>{{"b"}}, {});
  EXPECT_THAT(Rows(history), ElementsAre("3a*+c+p", "3a2+e", "3a3", "4b*+f"));
}

TEST(History, RegroupingPutsTheLatestFirstAndKeepsEveryRow) {
  const auto row = [](const std::string& job_and_file, int day) {
    return job_and_file + "||" + (day ? "2024/05/0" + std::to_string(day) + " 10:00:00" : "soon") +
           "||||";
  };
  History history =
      HistoryOf(row("1|unreadable", 0) + row("2|a", 2) + row("2|a1", 1) + row("2|a2", 2) +
                row("3|b", 2) + row("4|c", 4) + row("4|c3", 3) + row("4|c0", 0) + row("4|c4", 4));
  // This is 4|c, the head of its job.
  history.Remove(5);
  history.Regroup({});
  // Rows with the same end keep their order, as a and a2 do, and an end that cannot be read sorts
  // last.
  EXPECT_THAT(Rows(history),
              ElementsAre("4c4", "4c3", "4c0", "2a*", "2a2", "2a1", "3b*", "1unreadable*"));
}

}  // namespace
}  // namespace velarion
