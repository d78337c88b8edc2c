/*
 * Splits small made-up logs into files in a temporary folder and compares the folder's whole
 * contents, so a stray or leftover file fails a test as surely as a wrong one. The logs are
 * strings of single records joined in order, and a split runs in one of three ways: all data, by
 * date or by tag. The later tests inject file errors and check what the split reports and what it
 * leaves on disk.
 */
#include "logger/download_split.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/file_faults.h"
#include "support/old_log_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// A log of one record; several are joined with + to make a longer one. A record without a fix is
// expected in none of the files.
std::string On(CivilTime time, bool tag = false, bool has_fix = true) {
  return OldLogBytes({.utc = *MakeDateTime(time), .has_fix = has_fix, .tag = tag});
}

class DownloadSplit : public testing::Test {
 protected:
  SplitResult SplitInto(const std::string& log, DumpType type) {
    // The date pattern shapes the file names: its separators are dropped and nothing is padded, so
    // 2026/3/4 becomes 202634. The third value is the day of the download, which names the file
    // when all data go into one.
    const SplitRule rule{type, {.short_date = "yyyy/M/d"}, *MakeDateTime({2026, 3, 4})};
    return SplitDownloadedLog(log, folder_.path(), rule);
  }
  std::string Split(const std::string& log, DumpType type) {
    const SplitResult result = SplitInto(log, type);
    EXPECT_TRUE(result.ok());
    // An empty name stands for a split that wrote no file.
    return result.last_file.value_or("").filename();
  }
  auto Files() const { return FolderContents(folder_.path()); }

  TempFolder folder_;
};

TEST_F(DownloadSplit, ASecondDownloadOfOneDayLeavesTheFirstAlone) {
  const std::string first = On({2025, 5, 1}) + On({2025, 5, 2});
  const std::string second = On({2025, 5, 3});
  // The record without a fix is missing from the first file. The second download gets the same
  // name, so it is numbered _2; a log with no fix, or too short for a record, makes no file at
  // all.
  EXPECT_EQ(Split(first + On({2025, 5, 2}, false, false), DumpType::kAllData),
            "ID00000_on_202634.dat");
  EXPECT_EQ(Split(second, DumpType::kAllData), "ID00000_on_202634_2.dat");
  EXPECT_EQ(Split(On({2025, 5, 4}, false, false), DumpType::kAllData), "");
  EXPECT_EQ(Split("short", DumpType::kAllData), "");
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_on_202634.dat", first),
                                            Pair("ID00000_on_202634_2.dat", second)));
}

TEST_F(DownloadSplit, RemovesWhatAKilledSplitLeftBehind) {
  const fs::path left = folder_ / ".velarion-0badf00d.tmp";
  std::ofstream(left) << "half a day";
  // Dated an hour back, so the leftover is plainly not a file that is being written now.
  fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(Split(On({2025, 5, 1}), DumpType::kByDate), "ID00000_202551.dat");
  EXPECT_THAT(Files(), ElementsAre(Pair("ID00000_202551.dat", On({2025, 5, 1}))));
}

TEST_F(DownloadSplit, ByDateEachDayGetsOneFileOfItsOwn) {
  const std::string january = On({2025, 1, 11});
  const std::string november = On({2025, 11, 1});
  const std::string january_again = On({2025, 1, 11, 5});
  const std::string year_2000 = On({2000, 6, 1});
  // January 11 and November 1 both shorten to 2025111, so the second day needs a number. The two
  // January records share a file though others lie between them. The records of 1980 and of
  // January 1, 2000 go nowhere, while the one of June 2000 goes to the undated file.
  const std::string log = january + november + On({1980, 1, 6}) + On({2000, 1, 1}) + january_again +
                          year_2000 + november + On({2025, 12, 1}, false, false);

  // The name returned belongs to the last record that was kept, here November's, not to the file
  // that was begun last.
  EXPECT_EQ(Split(log, DumpType::kByDate), "ID00000_2025111_2.dat");
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_2025111.dat", january + january_again),
                                            Pair("ID00000_2025111_2.dat", november + november),
                                            Pair("00000_00_eeeeeen.txt", year_2000)));
}

TEST_F(DownloadSplit, EveryYearFrom2001OnIsDated) {
  const std::string undated = On({2000, 6, 1});
  const std::string undated_again = On({2000, 7, 1});
  const std::string log = On({2014, 12, 31}) + On({2015, 1, 1}) + On({2057, 7, 4}) + undated +
                          On({2030, 1, 1}) + undated_again;

  EXPECT_EQ(Split(log, DumpType::kByDate), "00000_00_eeeeeen.txt");
  // The two records of 2000 share the undated file, although a dated one lies between them in the
  // log.
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_20141231.dat", On({2014, 12, 31})),
                                            Pair("ID00000_201511.dat", On({2015, 1, 1})),
                                            Pair("ID00000_205774.dat", On({2057, 7, 4})),
                                            Pair("ID00000_203011.dat", On({2030, 1, 1})),
                                            Pair("00000_00_eeeeeen.txt", undated + undated_again)));
}

TEST_F(DownloadSplit, ByTagEveryTagButTheFirstStartsAFile) {
  const std::string first = On({2025, 5, 1}) + On({2025, 5, 1, 1}, true) + On({2025, 5, 2});
  const std::string second = On({2025, 5, 3}, true);
  const std::string third = On({2025, 5, 5});
  // The tag inside the first group is the first of the log, so it starts nothing. The third tag
  // sits on a record without a fix: that record is not written, yet it starts file 02 and gives it
  // its date, May 4, while the contents are from May 5.
  EXPECT_EQ(Split(first + second + On({2025, 5, 4}, true, false) + third, DumpType::kByTag),
            "ID00000_02_202554.dat");
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_00_202551.dat", first),
                                            Pair("ID00000_01_202553.dat", second),
                                            Pair("ID00000_02_202554.dat", third)));
}

TEST_F(DownloadSplit, NeverReplacesAFileThatIsThere) {
  folder_.Write("ID00000_2025111.dat", "an earlier download");
  const std::string november = On({2025, 11, 1});
  const std::string january = On({2025, 1, 11});

  const SplitResult result = SplitInto(november + january, DumpType::kByDate);
  EXPECT_TRUE(result.ok());
  // Numbers follow the order of the log: November comes first and takes _2, as the plain name is
  // in use, and January takes _3.
  EXPECT_THAT(result.files,
              ElementsAre(folder_ / "ID00000_2025111_2.dat", folder_ / "ID00000_2025111_3.dat"));
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_2025111.dat", "an earlier download"),
                                            Pair("ID00000_2025111_2.dat", november),
                                            Pair("ID00000_2025111_3.dat", january)));
}

TEST_F(DownloadSplit, AFileThatCannotBeWrittenFailsTheSplitAndLeavesNothingBehind) {
  const std::string log = On({2025, 5, 1}) + On({2025, 5, 2}) + On({2025, 5, 3});
  for (const FileCall call : {FileCall::kCreate, FileCall::kWrite, FileCall::kSync,
                              FileCall::kClose, FileCall::kRename}) {
    SCOPED_TRACE(static_cast<int>(call));
    const TempFolder folder;
    const SplitRule rule{DumpType::kByDate, {.short_date = "yyyy/M/d"}, {}};
    // A rename is known by its new name; the other calls go to the temporaries, which are written
    // one after the other, so the second file's call is the second one.
    const bool rename = call == FileCall::kRename;
    int made_before = 0;
    // Declared outside the block, so the faults are gone before the folder is read for the checks.
    SplitResult result;
    {
      const FileFaults faults(folder / (rename ? "ID00000_202552" : ".velarion-"),
                              [&](FileCall made) {
                                // The counter moves only on calls of the chosen kind. The first,
                                // for May 1, passes, the second fails with ENOSPC and the third
                                // passes again. A rename needs no count, as its path already picks
                                // out May 2.
                                return made == call && (rename || ++made_before == 2) ? ENOSPC : 0;
                              });
      result = SplitDownloadedLog(log, folder.path(), rule);
    }
    EXPECT_FALSE(result.ok());
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_EQ(result.failures[0].file(), folder / "ID00000_202552.dat");
    // One failed day does not stop the split: the day after it is still written and becomes the
    // last file.
    EXPECT_EQ(result.last_file, folder / "ID00000_202553.dat");
    EXPECT_THAT(FolderContents(folder.path()),
                UnorderedElementsAre(Pair("ID00000_202551.dat", On({2025, 5, 1})),
                                     Pair("ID00000_202553.dat", On({2025, 5, 3}))));
  }
}

TEST_F(DownloadSplit, OnAFullDiskNothingIsWritten) {
  const FileFaults faults(folder_.path(), FileFaults::FullDisk());
  const SplitResult result = SplitInto(On({2025, 5, 1}) + On({2025, 5, 2}), DumpType::kByDate);
  // Each of the two days is tried and reported by itself, and no temporary stays behind.
  EXPECT_EQ(result.failures.size(), 2);
  EXPECT_THAT(result.files, IsEmpty());
  EXPECT_THAT(Files(), IsEmpty());
}

}  // namespace
}  // namespace velarion
