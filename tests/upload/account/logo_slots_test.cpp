/*
 * Restores logo slots from settings, which also writes a small page for each slot with a picture,
 * and then numbers the slots that are ready for upload.
 */
#include "upload/account/logo_slots.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

TEST(LogoSlots, OnlySlotsWithPictureAndLinkTakeANumber) {
  const TempFolder folder;
  const SettingsIni settings(
      folder.Write("settings.ini",
                   "[File]\nlogo1Path=/l/it's.jpg\n"
                   "logo2Path=/l/2.jpg\nlogo2url=two.example\nlogo2hint=Two\n"
                   "logo3url=three.example\n"
                   "logo4Path=/l/4.jpg\nlogo4url=four.example\n"));

  // With 5 as the starting count, the first complete slot becomes 6.jpg and the next 7.jpg; slots
  // 1 and 3 use up no number.
  const std::vector<NumberedLogo> logos = NumberLogos(RestoreLogoSlots(settings, folder.path()), 5);

  ASSERT_EQ(logos.size(), 2U);
  EXPECT_EQ(logos[0].slot_number, 2);
  EXPECT_EQ(logos[0].remote_name, "6.jpg");
  EXPECT_EQ(logos[0].slot.hint, "Two");
  EXPECT_EQ(logos[1].slot_number, 4);
  EXPECT_EQ(logos[1].remote_name, "7.jpg");

  const auto files = FolderContents(folder.path());
  // Slot 1 has a picture but no link and still gets its page, logo.html. Slot 3 has no picture and
  // gets none.
  EXPECT_THAT(files, ElementsAre(Key("logo.html"), Key("logo2.html"), Key("logo4.html"),
                                 Key("settings.ini")));
  EXPECT_THAT(files.at("logo.html"), HasSubstr("<img src='file:///l/it%27s.jpg' border=0"));
  // The pages cannot be written into a missing folder, yet the slots are returned; index 3 is slot
  // 4.
  EXPECT_EQ(RestoreLogoSlots(settings, folder / "missing")[3].link, "four.example");
}

}  // namespace
}  // namespace velarion
