/*
 * Replaces files in temporary folders while FileFaults makes chosen file calls fail, then compares
 * the whole folder with what should be there. Listing the folder shows a leftover temporary file
 * as well as wrong contents. Further tests cover leftovers of earlier runs, permissions, links,
 * renaming and the check of bare names.
 */
#include "base/file_replacement.h"

#include <gmock/gmock.h>

#include <fstream>

#include "base/errors.h"
#include "base/files.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

TEST(FileReplacement, EveryFailureLeavesTheOldFileAndNothingElse) {
  const std::string large(600'000, 'n');
  int failures = 0;
  // Each round fails the n-th file call, until a round ends without reaching its fault. With six
  // calls that can fail, rounds 1 to 6 throw and round 7 commits "head" and the large text.
  for (int n = 1;; ++n) {
    const TempFolder folder;
    const fs::path file = folder.Write("a.jpg", "old");
    std::string expected = "head" + large;
    // Stays true when an exception skips the assignment below; starting from false would end the
    // loop at the first failure.
    bool struck = true;
    try {
      // Declared before the replacement and so destroyed after it: the clean-up of a failed
      // replacement still runs under the faults, while the listing of the folder does not.
      const FileFaults faults(folder.path(), FileFaults::FailCall(n));
      FileReplacement replacement(file, {.durability = Durability::kUserFile});
      replacement.Write("head");
      replacement.Write(large);
      replacement.Commit();
      struck = faults.struck();
    } catch (const FileError& error) {
      EXPECT_EQ(error.file(), file);
      expected = "old";
      ++failures;
    }
    EXPECT_THAT(FolderContents(folder.path()), ElementsAre(Pair("a.jpg", expected))) << n;
    if (!struck) break;
  }
  EXPECT_EQ(failures, 6);  // create, two writes, sync, close, rename
}

TEST(FileReplacement, WorksOnACameraCardThatHasNoUnnamedFiles) {
  const TempFolder folder;
  const fs::path file = folder.Write("a.jpg", "old");
  // The first round drops its replacement without a commit, which must leave no temporary file for
  // the listing at the end.
  for (const bool commit : {false, true}) {
    // EOPNOTSUPP is the answer of a file system that cannot make unnamed files; it must lead to
    // another way of writing and not to an error.
    const FileFaults faults(folder.path(), FileFaults::FailCall(1, EOPNOTSUPP));
    FileReplacement replacement(file);
    replacement.Write("new");
    if (commit) replacement.Commit();
  }
  EXPECT_THAT(FolderContents(folder.path()), ElementsAre(Pair("a.jpg", "new")));
}

// A run killed between the link of a temporary and its rename leaves it; the next run takes it
// away with its first file there. What a running program has just made stays, as do other names.
TEST(FileReplacement, TakesAwayWhatAKilledRunLeft) {
  const TempFolder folder;
  // Written as another process would, not through this one's replacement.
  const auto put = [&](const fs::path& name, const char* bytes) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << bytes;
    return folder / name;
  };
  // Age tells a killed run's leftover from a file in use, so these are dated back while the one in
  // "fresh" keeps its current time.
  const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Of these only the first goes: the second has no eight hexadecimal digits in its name, and the
  // third lies in a folder where nothing gets replaced.
  for (const char* name :
       {".velarion-0badf00d.tmp", ".velarion-something.tmp", "other/.velarion-0badf00e.tmp"}) {
    fs::last_write_time(put(name, "left"), an_hour_ago);
  }
  put("fresh/.velarion-12345678.tmp", "being renamed now");

  ReplaceFile(folder / "a.jpg", "new");
  ReplaceFile(folder / "fresh/b.jpg", "new");

  EXPECT_THAT(
      FolderContents(folder.path()),
      ElementsAre(Pair(".velarion-something.tmp", "left"), Pair("a.jpg", "new"),
                  Pair("fresh/.velarion-12345678.tmp", "being renamed now"),
                  Pair("fresh/b.jpg", "new"), Pair("other/.velarion-0badf00e.tmp", "left")));
}

TEST(FileReplacement, KeepsPermissionsAndFollowsLinks) {
  const TempFolder folder;
  const fs::path file = folder.Write("real/a.jpg", "old");
  fs::permissions(file, fs::perms(0440));
  fs::create_symlink(file, folder / "link.jpg");

  ReplaceFile(folder / "link.jpg", "new");

  EXPECT_TRUE(fs::is_symlink(folder / "link.jpg"));
  EXPECT_EQ(ReadFile(file), "new");
  // The old mode 0440 comes back as 0640: the group's rights are kept and the owner gains the
  // right to write.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

TEST(Files, RenameNeverReplaces) {
  const TempFolder folder;
  const fs::path a = folder.Write("a", "1");
  // The argument creates "b" before the call, so the target is taken; "a" must survive the refusal
  // for the next rename to work.
  EXPECT_THROW(RenameToFreeName(a, folder.Write("b", "2")), FileError);
  RenameToFreeName(a, folder / "c");
  EXPECT_THAT(FolderContents(folder.path()), ElementsAre(Pair("b", "2"), Pair("c", "1")));
}

TEST(Files, OnlyBareNamesStayInTheirFolder) {
  // Besides the empty name these are the folder itself, its parent, paths with either kind of
  // slash, and a line break.
  for (const char* name : {"", ".", "..", "../a", "/a", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsBareName(name)) << name;
  }
  EXPECT_TRUE(IsBareName("a..b 旅行.pvx"));
}

}  // namespace
}  // namespace velarion
