/*
 * Puts shell scripts named xdg-open on the PATH and checks what DesktopLauncher hands them and
 * what it tells when nothing opens. The scripts leave files in their own folder as a trace, and
 * the tests wait for these because the opener is a process of its own. PATH belongs to the whole
 * test process, so both tests keep its old value and put it back.
 */
#include "app/desktop/desktop_launcher.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/support/page_probe.h"
#include "base/files.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

// The result page's address carries the password, and the service may put anything into a link.
TEST(DesktopLauncher, HandsTheAddressToTheOpenerWholeAndToNoShell) {
  const TempFolder folder;
  // The script writes the number of its arguments, then each on its own line, so an address split
  // at its blank would not give "1". The rename at the end keeps the wait below from meeting a
  // half-written file.
  const std::filesystem::path opener =
      folder.Write("xdg-open",
                   "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/opened.part\"\n"
                   "mv \"$(dirname \"$0\")/opened.part\" \"$(dirname \"$0\")/opened\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  // The old PATH stays behind the folder because the script needs dirname and mv from it.
  ASSERT_EQ(::setenv("PATH", (folder.path().native() + ":" + path).c_str(), 1), 0);

  // A shell would expand ${IFS} to a blank, so the command works without holding one.
  const std::string touch = "touch${IFS}" + (folder / "injected").native();
  const std::string address = "http://127.0.0.1:1/check_from_mapper.php?ID=a b&pwd=x;" + touch +
                              "&trackurl=$(" + touch + ")'\"`" + touch + "`|" + touch;
  DesktopLauncher().OpenAddress(address);

  const bool opened = WaitFor([&] { return FileExists(folder / "opened"); });
  ::setenv("PATH", path.c_str(), 1);
  // Checked only after PATH is back, since a failed ASSERT leaves the test at once.
  ASSERT_TRUE(opened);
  EXPECT_EQ(ReadFile(folder / "opened"), "1\n" + address + "\n");
  EXPECT_FALSE(FileExists(folder / "injected"));
}

// With no browser, or a browser that fails, the user is told; the message never holds the query,
// which may carry the password.
TEST(DesktopLauncher, SaysWhenNothingCouldOpenIt) {
  const TempFolder folder;
  const std::string path = std::getenv("PATH");
  struct Case {
    std::optional<int> exit_code;  // none: there is no opener at all
    bool file;
    std::optional<std::string> told;
  };
  for (const Case& test : {
           // The address is told without its user, password, query and fragment, the file without
           // its folder.
           Case{3, false, "http://127.0.0.1:1/check_from_mapper.php"},
           Case{4, true, "trip.kmz"},
           Case{0, false, std::nullopt},
           Case{std::nullopt, true, "trip.kmz"},
       }) {
    const TempFolder bin;
    if (test.exit_code) {
      // Only shell built-ins are used here, as PATH will hold nothing but this folder.
      const std::filesystem::path opener =
          bin.Write("xdg-open", "#!/bin/sh\n: > \"${0%/*}/ran\"\nexit " +
                                    std::to_string(*test.exit_code) + "\n");
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    ASSERT_EQ(::setenv("PATH", bin.path().c_str(), 1), 0);
    DesktopLauncher launcher;
    std::optional<std::string> told;
    launcher.on_nothing_opens = [&](std::string_view shown) { told = shown; };
    if (test.file) {
      launcher.OpenFile(folder / "trip.kmz");
    } else {
      launcher.OpenAddress("http://user:pw@127.0.0.1:1/check_from_mapper.php?ID=a&pwd=secret#x");
    }
    if (test.told) {
      EXPECT_TRUE(WaitFor([&] { return told.has_value(); }));
    } else {
      EXPECT_TRUE(WaitFor([&] { return FileExists(bin / "ran"); }));
      // Success is silent, so after the script has run a late message still gets 300 ms to show
      // up.
      const QDeadlineTimer answer(std::chrono::milliseconds(300));
      EXPECT_TRUE(WaitFor([&] { return answer.hasExpired(); }));
    }
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(told, test.told) << test.exit_code.value_or(-1);
  }
}

}  // namespace
}  // namespace velarion
