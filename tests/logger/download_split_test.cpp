#include "logger/download_split.h"

#include <gmock/gmock.h>

#include "support/old_log_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

std::string On(CivilTime time, bool tag = false, bool has_fix = true) {
  return OldLogBytes({.utc = *MakeDateTime(time), .has_fix = has_fix, .tag = tag});
}

class DownloadSplit : public testing::Test {
 protected:
  std::string Split(const std::string& log, DumpType type) {
    const SplitRule rule{type, {.short_date = "yyyy/M/d"}, *MakeDateTime({2026, 3, 4})};
    return SplitDownloadedLog(log, folder_.path(), rule).value_or("").filename();
  }
  auto Files() const { return FolderContents(folder_.path()); }

  TempFolder folder_;
};

TEST_F(DownloadSplit, ASecondDownloadOfOneDayLeavesTheFirstAlone) {
  const std::string first = On({2025, 5, 1}) + On({2025, 5, 2});
  const std::string second = On({2025, 5, 3});
  EXPECT_EQ(Split(first + On({2025, 5, 2}, false, false), DumpType::kAllData),
            "ID00000_on_202634.dat");
  EXPECT_EQ(Split(second, DumpType::kAllData), "ID00000_on_202634_2.dat");
  EXPECT_EQ(Split(On({2025, 5, 4}, false, false), DumpType::kAllData), "");
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_on_202634.dat", first),
                                            Pair("ID00000_on_202634_2.dat", second)));
}

TEST_F(DownloadSplit, ByDateEachDayGetsOneFileOfItsOwn) {
  const std::string january = On({2025, 1, 11});
  const std::string november = On({2025, 11, 1});
  const std::string january_again = On({2025, 1, 11, 5});
  const std::string year_2000 = On({2000, 6, 1});
  const std::string log = january + november + On({1980, 1, 6}) + On({2000, 1, 1}) + january_again +
                          year_2000 + november + On({2025, 12, 1}, false, false);

  EXPECT_EQ(Split(log, DumpType::kByDate), "ID00000_2025111_2.dat");
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_2025111.dat", january + january_again),
                                            Pair("ID00000_2025111_2.dat", november + november),
                                            Pair("00000_00_eeeeeen.txt", year_2000)));
}

TEST_F(DownloadSplit, ByTagEveryTagButTheFirstStartsAFile) {
  const std::string first = On({2025, 5, 1}) + On({2025, 5, 1, 1}, true) + On({2025, 5, 2});
  const std::string second = On({2025, 5, 3}, true);
  const std::string third = On({2025, 5, 5});
  EXPECT_EQ(Split(first + second + On({2025, 5, 4}, true, false) + third, DumpType::kByTag),
            "ID00000_02_202554.dat");
  EXPECT_THAT(Files(), UnorderedElementsAre(Pair("ID00000_00_202551.dat", first),
                                            Pair("ID00000_01_202553.dat", second),
                                            Pair("ID00000_02_202554.dat", third)));
}

}  // namespace
}  // namespace velarion
