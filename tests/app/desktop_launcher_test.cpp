#include "app/desktop/desktop_launcher.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/support/page_probe.h"
#include "base/files.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

// The result page's address carries the password, and the service may put anything into a link.
TEST(DesktopLauncher, HandsTheAddressToTheOpenerWholeAndToNoShell) {
  const TempFolder folder;
  const std::filesystem::path opener =
      folder.Write("xdg-open",
                   "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/opened.part\"\n"
                   "mv \"$(dirname \"$0\")/opened.part\" \"$(dirname \"$0\")/opened\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  ASSERT_EQ(::setenv("PATH", (folder.path().native() + ":" + path).c_str(), 1), 0);

  const std::string touch = "touch${IFS}" + (folder / "injected").native();
  const std::string address = "http://127.0.0.1:1/check_from_mapper.php?ID=a b&pwd=x;" + touch +
                              "&trackurl=$(" + touch + ")'\"`" + touch + "`|" + touch;
  DesktopLauncher().OpenAddress(address);

  const bool opened = WaitFor([&] { return FileExists(folder / "opened"); });
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(opened);
  EXPECT_EQ(ReadFile(folder / "opened"), "1\n" + address + "\n");
  EXPECT_FALSE(FileExists(folder / "injected"));
}

}  // namespace
}  // namespace velarion
