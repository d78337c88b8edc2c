#include "trip/update/version_page.h"

#include <gmock/gmock.h>

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(VersionPage, OffersOnlyANewerVersionThatIsOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"open=1\r\ninfo=0\r\nGT=3.2.1.68\r\n", true},
      {"open=1\r\nGT=3.2.1.67\r\n", false},
      {"GT:4.0.0.0\r\nopen 1\r\n", true},
      {"open=1\r\nGT=3.1.9.99\r\n", false},
      {"open=1\r\nGT=3.10.0.0\r\n", true},
      {"open=1\r\nGT=3.2.1.100\r\n", true},
      {"open=0\r\nGT=4.0.0.0\r\n", false},
      {"GT=4.0.0.0\r\n", false},
      {"open=1\r\n", false},
      {"", false},
  };
  for (const auto& [reply, offered] : cases) {
    EXPECT_EQ(ParseVersionPage(reply).value().OffersUpdateOf({3, 2, 1, 67}), offered) << reply;
  }
}

TEST(VersionPage, RefusesATokenWithoutItsValue) {
  for (const char* reply :
       {"information\r\nopen=1\r\nGT=4.0.0.0\r\n", "open=1\r\nGT=4.0.0.0", "open=1\r\nGT=4.0.0\r\n",
        "open=1\r\nGT=4.0.x.0\r\n", "open=yes\r\n", "open=1\r\nGT=4.0.0.99999999999\r\n"}) {
    EXPECT_FALSE(ParseVersionPage(reply)) << reply;
  }
}

TEST(VersionPage, ListsTheWholeLinesBetweenTheTags) {
  const auto files = [](const char* reply) { return ParseVersionPage(reply).value().files; };
  EXPECT_THAT(files("[Velarion_AP]\r\na\r\nb c\r\ncut[/Velarion_AP]"), ElementsAre("a", "b c"));
  EXPECT_THAT(files("[Velarion_AP]\r\na\r\n\r\nb\r\n[/Velarion_AP]"), ElementsAre("a"));
  EXPECT_THAT(files("[Velarion_AP]\r\na\r\n"), IsEmpty());
  EXPECT_THAT(files("a\r\n[/Velarion_AP]"), IsEmpty());
  EXPECT_THAT(files("[/Velarion_AP][Velarion_AP]\r\na\r\n"), IsEmpty());
}

}  // namespace
}  // namespace velarion
